#pragma once

#include "RawValue.h"

// What a question is about; decides the content it carries. Raw values are
// stored: keep them.
enum class QuestionCategory { kana = 0, word = 1, intro = 2, number = 3, calender = 4 };

constexpr std::optional<QuestionCategory> questionCategoryFromRawValue(int rawValue) {
    return enumFromRawValue<QuestionCategory, QuestionCategory::calender>(rawValue);
}
