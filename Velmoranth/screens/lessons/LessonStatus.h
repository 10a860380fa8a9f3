#pragma once

#include <optional>

// How far a lesson is: nothing learned, partly learned, all learned.
enum class LessonStatus { locked = 0, learning = 1, finished = 2 };

inline std::optional<LessonStatus> lessonStatusFromRawValue(int rawValue) {
    if (rawValue < 0 || rawValue > 2)
        return std::nullopt;
    return LessonStatus(rawValue);
}

// The status a lesson's progress (0 to 1) stands for.
inline LessonStatus lessonStatus(float progress) {
    if (progress == 0.0f)
        return LessonStatus::locked;
    return progress < 1.0f ? LessonStatus::learning : LessonStatus::finished;
}
