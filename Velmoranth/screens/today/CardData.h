#pragma once

#include "CardType.h"

#include <KanaPresent.h>

#include <QString>

#include <optional>

// One Today card as the view model computes it.
struct CardData {
    CardType cardType = CardType::learning;
    // The lesson the learning card opens; none on the review card and once
    // every lesson is complete.
    std::optional<KanaPresent> lesson;
    QString title;
    QString subTitle;
    // The large glyph of the learning card; none on the review card.
    std::optional<QString> hintTitle;
};
