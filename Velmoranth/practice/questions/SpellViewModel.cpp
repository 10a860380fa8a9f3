/*
 * Gives one verdict per answer: a match at any check is right, and a mismatch counts as wrong only
 * on a final check.
 */
#include "SpellViewModel.h"

void SpellViewModel::setAnswer(std::optional<Answer> answer) {
    m_answer = std::move(answer);
    m_decided = false;
}

std::optional<AnswerStatus> SpellViewModel::checkAnswer(const QString& text, bool final) {
    if (m_decided || !m_answer)
        return std::nullopt;
    if (matches(text, *m_answer)) {
        m_decided = true;
        return AnswerStatus::right;
    }
    if (!final)
        return std::nullopt;
    m_decided = true;
    return AnswerStatus::wrong;
}

bool SpellViewModel::matches(const QString& text, const Answer& answer) {
    // Only the typed text is lower-cased; the stored answers are compared as they are.
    const QString typed = text.toLower();
    return (answer.text && typed == *answer.text) || (answer.alterdAnswer && typed == *answer.alterdAnswer);
}
