/*
 * Chooses the screen kind for a question. The question's type decides first: choice and intro map
 * straight through. An impression depends on whether its word has a scene that can be shown, and a
 * spelling question depends on its category.
 */
#include "MemoQuestionScreenKind.h"

#include "MemoWordImpressionViewController.h"
#include "Question.h"

#include <Console.h>

namespace {

// Only a word question with hasScene and a scene that canShow accepts gets the 3D screen. A kana,
// number or calendar impression, or a word without a scene, goes to the plain screen.
MemoQuestionScreenKind impressionScreenKind(const Question& question) {
    const KanaWord* word = question.category == QuestionCategory::word ? question.data<KanaWord>() : nullptr;
    if (!word || !word->hasScene)
        return MemoQuestionScreenKind::impressionWithoutScene;
    if (MemoWordImpressionViewController::canShow(*word))
        return MemoQuestionScreenKind::wordImpression;
    // A scene missing from the resources costs the word its model, not the session.
    vl::Console::standard().print(
        QStringLiteral("The scene %1 is missing; %2 is shown without it").arg(word->sceneName.value_or(QString()), word->romaji));
    return MemoQuestionScreenKind::impressionWithoutScene;
}

// Spelling screens exist only for a kana, which is typed, and a word, which uses tiles. Any other
// category yields none, and showQuestion then shows nothing.
std::optional<MemoQuestionScreenKind> spellScreenKind(const Question& question) {
    switch (question.category) {
    case QuestionCategory::kana: return MemoQuestionScreenKind::spell;
    case QuestionCategory::word: return MemoQuestionScreenKind::spellWithoutScene;
    case QuestionCategory::intro:
    case QuestionCategory::number:
    case QuestionCategory::calender: break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<MemoQuestionScreenKind> questionScreenKind(const Question& question) {
    switch (question.type) {
    case QuestionType::choice: return MemoQuestionScreenKind::choice;
    case QuestionType::intro: return MemoQuestionScreenKind::intro;
    case QuestionType::impression: return impressionScreenKind(question);
    case QuestionType::spell: return spellScreenKind(question);
    }
    // Reached only by a type value outside the enum.
    return std::nullopt;
}
