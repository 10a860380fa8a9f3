/*
 * Plays the question's sound file when it has one, and the success or error file for right or
 * wrong answers; any other status plays nothing.
 */
#include "PracticeSounds.h"

#include "Sound.h"

namespace PracticeSounds {

void playQuestion(const std::optional<Question>& question) {
    if (!question)
        return;
    if (const auto name = question->soundFileName())
        Sound::playFile(*name, {}, 0);
}

void playStatus(AnswerStatus status) {
    if (status == AnswerStatus::right)
        Sound::playFile(success, {}, 0);
    else if (status == AnswerStatus::wrong)
        Sound::playFile(error, {}, 0);
}

}  // namespace PracticeSounds
