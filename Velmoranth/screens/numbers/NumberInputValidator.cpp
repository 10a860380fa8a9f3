#include "NumberInputValidator.h"

bool NumberInputValidator::accepts(const QString& text) {
    if (text.size() > maximumLength)
        return false;
    int points = 0;
    for (QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c < u'0' || c > u'9')
            return false;
    }
    return points <= 1;
}

bool NumberInputValidator::holdsNumber(const QString& text) {
    return accepts(text) && !text.isEmpty() && text != u".";
}

QValidator::State NumberInputValidator::validate(QString& input, int&) const {
    return accepts(input) ? Acceptable : Invalid;
}
