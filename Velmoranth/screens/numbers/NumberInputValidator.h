#pragma once

#include <QValidator>

// What the number field accepts: ASCII digits with at most one point, as
// the number reader takes them, and no longer than maximumLength. It judges
// the whole text an edit would leave, so a keystroke or a paste that would
// make anything else is refused whole.
class NumberInputValidator : public QValidator {
    Q_OBJECT
public:
    // Room for an over-long integer part and a few decimals; longer input
    // is no number anyone reads.
    static constexpr int maximumLength = 24;

    using QValidator::QValidator;

    static bool accepts(const QString& text);
    // Whether the text holds a number to read (not empty, not a lone point).
    static bool holdsNumber(const QString& text);

    State validate(QString& input, int& position) const override;
};
