#pragma once

#include "MemoWordImpressionContent.h"
#include "Question.h"

#include <optional>

// Fills the scene impression page from its question, which shows a word:
// with kanji the page leads with them and puts the meaning into the panel
// before the note; without, the meaning goes under the kana and the panel
// holds the note alone.
class MemoWordImpressionViewModel {
public:
    static MemoWordImpressionContent fillContent(const std::optional<Question>& question);
};
