#pragma once

#include "AnswerStatus.h"
#include "VLStylePalette.h"

#include <QColor>

#include <optional>

// How an answer cell or tile shows a status: one table for every screen.
struct AnswerStatusColors {
    QColor border;
    std::optional<QColor> background;
    QColor text;

    static AnswerStatusColors of(AnswerStatus status, const VLStylePalette& palette);
};
