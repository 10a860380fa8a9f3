#pragma once

#include <QString>

#include <optional>

// Answer texts compare as the learner reads them: canonically equivalent
// spellings (a composed ga and ka with a combining mark) are equal.
bool sameText(const QString& left, const QString& right);

// A text that says nothing: absent or empty.
bool isBlank(const std::optional<QString>& text);
