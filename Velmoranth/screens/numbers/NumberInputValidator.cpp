/*
 * Checks characters first (only ASCII digits and at most one point), then length, so a
 * 30-character text with a letter is notANumber, not tooLong; an empty text passes.
 */
#include "NumberInputValidator.h"

namespace {

bool isDigitsWithOnePoint(const QString& text) {
    int points = 0;
    for (QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c < u'0' || c > u'9')
            return false;
    }
    return points <= 1;
}

}  // namespace

std::optional<NumberInputValidator::Refusal> NumberInputValidator::refusal(const QString& text) {
    if (!isDigitsWithOnePoint(text))
        return Refusal::notANumber;
    if (text.size() > maximumLength)
        return Refusal::tooLong;
    return std::nullopt;
}

bool NumberInputValidator::accepts(const QString& text) {
    return !refusal(text);
}

bool NumberInputValidator::holdsNumber(const QString& text) {
    return accepts(text) && !text.isEmpty() && text != u".";
}

QValidator::State NumberInputValidator::validate(QString& input, int&) const {
    const std::optional<Refusal> refused = refusal(input);
    // Accepted texts leave it untouched, so lastRefusal stays the latest refusal.
    if (refused)
        m_lastRefusal = refused;
    return refused ? Invalid : Acceptable;
}
