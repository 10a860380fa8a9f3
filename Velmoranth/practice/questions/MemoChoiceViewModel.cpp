/*
 * Builds the choice screen's state from a Question and decides its single answer. updateQuestion
 * resets everything, then fills in the prompt and the options, adding the right answer to the
 * distractors and shuffling them. select records the first valid index and judges it by text.
 */
#include "MemoChoiceViewModel.h"

#include "ListPicking.h"
#include "TextMatching.h"

void MemoChoiceViewModel::updateQuestion(const std::optional<Question>& question, vl::RandomSource& random) {
    *this = MemoChoiceViewModel();
    if (!question || !question->answer)
        return;
    m_filled = true;
    m_rightAnswer = question->answer;
    m_prompt = question->sourceText();
    m_promptKindTitle = question->sourceKind.title();
    m_answers = question->fakeAnswers;
    m_answers.append(*question->answer);
    shuffle(m_answers, random);
    m_hasSound = question->soundFileName().has_value();
    if (const KanaWord* word = question->data<KanaWord>())
        m_meaningHint = word->localizedMeaning();
}

AnswerStatus MemoChoiceViewModel::status(int index) const {
    // Only the answered index carries a status; while nothing is answered, m_answered is empty and
    // equals no index.
    return m_answered == index ? m_answeredStatus : AnswerStatus::none;
}

std::optional<AnswerStatus> MemoChoiceViewModel::select(int index) {
    if (m_answered || index < 0 || index >= m_answers.size())
        return std::nullopt;
    m_answered = index;
    m_answeredStatus = judge(m_answers[index], m_rightAnswer);
    return m_answeredStatus;
}

AnswerStatus MemoChoiceViewModel::judge(const Answer& option, const std::optional<Answer>& right) {
    if (isBlank(option.text) || !right || isBlank(right->text))
        return AnswerStatus::wrong;
    return sameText(*option.text, *right->text) ? AnswerStatus::right : AnswerStatus::wrong;
}
