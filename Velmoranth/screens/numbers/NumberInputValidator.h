#pragma once

#include <QValidator>

#include <optional>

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

    // Why a text is refused: digits with at most one point, but too many of
    // them; or anything else.
    enum class Refusal { tooLong, notANumber };

    using QValidator::QValidator;

    static bool accepts(const QString& text);
    // Whether the text holds a number to read (not empty, not a lone point).
    static bool holdsNumber(const QString& text);
    // Why `text` is refused; none when it is accepted.
    static std::optional<Refusal> refusal(const QString& text);

    State validate(QString& input, int& position) const override;
    // Why the last text refused was; none before any.
    std::optional<Refusal> lastRefusal() const { return m_lastRefusal; }

private:
    mutable std::optional<Refusal> m_lastRefusal;
};
