/*
 * Maps a question to the kind of screen that shows it. The choice depends on the question's type
 * and, for impression and spell questions, on its category. An empty result means no screen kind
 * fits.
 */
#include "MemoQuestionScreenKind.h"

#include "Question.h"

namespace {

MemoQuestionScreenKind impressionScreenKind(const Question& question) {
    // Only a word question is read as KanaWord data. Any other category, or a word without a
    // scene, gets the scene-less impression screen.
    const KanaWord* word = question.category == QuestionCategory::word ? question.data<KanaWord>() : nullptr;
    return word && word->hasScene ? MemoQuestionScreenKind::wordImpression
                                  : MemoQuestionScreenKind::impressionWithoutScene;
}

std::optional<MemoQuestionScreenKind> spellScreenKind(const Question& question) {
    // A kana spell question gets the spell screen, and a word spell question always gets the
    // scene-less one, whether or not the word has a scene. Intro, number and calender questions
    // give none.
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
    // Reached only when the type holds a value outside the listed enumerators.
    return std::nullopt;
}
