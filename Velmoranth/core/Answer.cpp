/*
 * Constructs an Answer, moving both optional texts into place.
 */
#include "Answer.h"

Answer::Answer(std::optional<QString> text, std::optional<QString> alterdAnswer, AnswerType type)
    : text(std::move(text)), alterdAnswer(std::move(alterdAnswer)), type(type) {}
