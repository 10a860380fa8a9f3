#pragma once

#include "AnswerType.h"

#include <QString>

#include <optional>

// One answer option of a question.
struct Answer {
    Answer(std::optional<QString> text, std::optional<QString> alterdAnswer, AnswerType type);

    // The option as shown and compared.
    std::optional<QString> text;
    // Another text that counts as this answer (a kana's alternative romaji).
    std::optional<QString> alterdAnswer;
    AnswerType type;
};
