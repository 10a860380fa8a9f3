#pragma once

#include "Answer.h"
#include "AnswerStatus.h"

#include <QString>

#include <optional>

// Judges the typed romanisation of a kana. Every edit is checked and a match
// is taken at once; a text that still does not match when the learner
// submits it is wrong. The first decision is the only one: later checks,
// such as Return right after the accepting keystroke, give none.
class SpellViewModel {
public:
    void setAnswer(std::optional<Answer> answer);

    // `text` is the whole field as the edit left it; `final` is true for
    // Return and continue. None while undecided, or once decided.
    std::optional<AnswerStatus> checkAnswer(const QString& text, bool final);
    bool isDecided() const { return m_decided; }

    // The input, lower-cased, is exactly the answer or its accepted
    // alternative spelling; nothing is trimmed.
    static bool matches(const QString& text, const Answer& answer);

private:
    std::optional<Answer> m_answer;
    bool m_decided = false;
};
