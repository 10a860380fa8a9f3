#pragma once

#include "CalenderCombile.h"
#include "TimelineEntry.h"

#include <KanaWord.h>

#include <optional>

// An entry of the word widget: a moment, the rows of its date and the word
// shown then; without a word the widget asks the learner to learn some first.
struct SimpleWordEntry : TimelineEntry {
    SimpleWordEntry(QDateTime date, CalenderCombile calendar, std::optional<KanaWord> word)
        : TimelineEntry(std::move(date)), calendar(std::move(calendar)), word(std::move(word)) {}

    CalenderCombile calendar;
    std::optional<KanaWord> word;
};
