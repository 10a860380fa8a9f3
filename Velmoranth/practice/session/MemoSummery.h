#pragma once

#include "KanaPresent.h"
#include "MemoMode.h"
#include "Question.h"

#include <QList>

#include <optional>

// What a session hands its summary: the kept answers, in the order they
// were given, the summary's mode (`intro` after the baseline round) and, for
// a lesson, the lesson.
struct MemoSummery {
    QList<Question> questions;
    MemoMode mode = MemoMode::learning;
    std::optional<KanaPresent> lesson;
};
