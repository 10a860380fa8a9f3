#pragma once

#include "AnswerStatus.h"
#include "Question.h"

#include <RandomSource.h>

#include <QList>
#include <QString>

#include <optional>

// What the choice screen shows and decides: the prompt, the options in grid
// order, the status of each option, and the single answer the screen takes.
// The statuses live here, not in the cells, so a grid rebuilt for a new size
// shows the answered state again.
class MemoChoiceViewModel {
public:
    // Fills everything from `question`; without a question or its answer the
    // model stays empty. The options are shuffled with `random`.
    void updateQuestion(const std::optional<Question>& question, vl::RandomSource& random);

    bool isFilled() const { return m_filled; }
    const QList<Answer>& answers() const { return m_answers; }
    std::optional<QString> prompt() const { return m_prompt; }
    QString promptKindTitle() const { return m_promptKindTitle; }
    bool hasSound() const { return m_hasSound; }
    // The word's meaning, revealed once answered; none for anything but a word.
    std::optional<QString> meaningHint() const { return m_meaningHint; }

    AnswerStatus status(int index) const;
    bool isAnswered() const { return m_answered.has_value(); }
    // The first selection of an option decides the question; any later one,
    // or one out of range, gives none.
    std::optional<AnswerStatus> select(int index);

    // An option is right when its text equals the right answer's text; an
    // option without text is never right.
    static AnswerStatus judge(const Answer& option, const std::optional<Answer>& right);

private:
    bool m_filled = false;
    std::optional<Answer> m_rightAnswer;
    QList<Answer> m_answers;
    std::optional<QString> m_prompt;
    QString m_promptKindTitle;
    bool m_hasSound = false;
    std::optional<QString> m_meaningHint;
    std::optional<int> m_answered;
    AnswerStatus m_answeredStatus = AnswerStatus::none;
};
