/*
 * Picks the border, fill and text colours for a status from a palette.
 */
#include "AnswerStatusColors.h"

AnswerStatusColors AnswerStatusColors::of(AnswerStatus status, const VLStylePalette& palette) {
    switch (status) {
    case AnswerStatus::right:
    // Right and selected look the same, and wrong uses the subtle colour. None gets a border and
    // no fill.
    case AnswerStatus::selected: return {palette.accentColor, palette.accentColor, palette.accentTextColor};
    case AnswerStatus::wrong: return {palette.subtleColor, palette.subtleColor, palette.textColor};
    case AnswerStatus::none: break;
    }
    // None ends here, as would any value outside the listed enumerators.
    return {palette.borderColor, std::nullopt, palette.textColor};
}
