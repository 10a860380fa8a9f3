#pragma once

#include "AnswerStatus.h"
#include "Question.h"

#include <QString>

#include <optional>

// The sounds the question screens play, all once and through the shared
// sound player; a missing resource plays nothing.
namespace PracticeSounds {

inline const QString success = QStringLiteral("Success5.caf");
inline const QString error = QStringLiteral("Error1.caf");

// The pronunciation of the question's item.
void playQuestion(const std::optional<Question>& question);
// The sound of a judged answer: success for right, error for wrong, none otherwise.
void playStatus(AnswerStatus status);

}  // namespace PracticeSounds
