#pragma once

#include "AnswerStatus.h"

struct Question;

// Where an answer screen reports the one answer it takes: `right` or
// `wrong`, with the seconds from the screen's appearance to the answer.
class QuestionDelegate {
public:
    virtual ~QuestionDelegate() = default;
    virtual void didAnswer(const Question& question, AnswerStatus status, double responseTime) = 0;
};
