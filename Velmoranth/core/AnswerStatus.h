#pragma once

// The outcome of one answer; the progress store keeps the raw value.
enum class AnswerStatus { right = 0, wrong = 1, none = 2, selected = 3 };
