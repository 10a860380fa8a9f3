#pragma once

#include <optional>

struct Question;

// The screens a question can be shown on, one per question screen class.
enum class MemoQuestionScreenKind {
    choice,                  // MemoChoiceViewController
    intro,                   // MemoIntroViewController
    wordImpression,          // MemoWordImpressionViewController (with a 3D scene)
    impressionWithoutScene,  // MemoWordImpressionWithoutSceneViewController
    spell,                   // SpellViewController (typed)
    spellWithoutScene,       // SpellWithoutSceneViewController (tiles)
};

// The screen for a question by its type and category; none for a spelling
// question about anything but a kana or a word, which no screen can show.
std::optional<MemoQuestionScreenKind> questionScreenKind(const Question& question);
