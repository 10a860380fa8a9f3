#pragma once

#include "RawValue.h"

// The screen that presents a question. Raw values are stored: keep them.
enum class QuestionType { choice = 0, intro = 1, impression = 2, spell = 3 };

constexpr std::optional<QuestionType> questionTypeFromRawValue(int rawValue) {
    return enumFromRawValue<QuestionType, QuestionType::spell>(rawValue);
}
