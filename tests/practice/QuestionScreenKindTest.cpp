/*
 * Checks which screen kind questionScreenKind picks from a question's type, category and data. It
 * uses a table of builder-made questions, and two words that differ only in their scene name.
 */
#include "MemoQuestionScreenKind.h"
#include "PracticeTestQuestions.h"

#include <gtest/gtest.h>

using namespace PracticeTestQuestions;

namespace {

TEST(QuestionScreenKindTest, TypeAndCategoryChooseTheScreen) {
    const KanaData a = kana(1, "a", "あ", "ア");
    NumberData one;
    struct Case {
        Question question;
        std::optional<MemoQuestionScreenKind> kind;
    };
    // Choice questions go to the choice screen. An impression shows a scene only for a word with
    // one. Spelling picks a screen by category and has none for intro or number.
    const Case cases[] = {
        {kanaChoice("1", a), MemoQuestionScreenKind::choice},
        {wordChoice("2", word(1, 1)), MemoQuestionScreenKind::choice},
        {introCard("3"), MemoQuestionScreenKind::intro},
        {impression("4", QuestionCategory::word, word(1, 1, true)), MemoQuestionScreenKind::wordImpression},
        {impression("5", QuestionCategory::word, word(1, 1, false)), MemoQuestionScreenKind::impressionWithoutScene},
        {impression("6", QuestionCategory::kana, a), MemoQuestionScreenKind::impressionWithoutScene},
        {impression("7", QuestionCategory::number, one), MemoQuestionScreenKind::impressionWithoutScene},
        {spell("8", QuestionCategory::kana, a), MemoQuestionScreenKind::spell},
        {spell("9", QuestionCategory::word, word(1, 1)), MemoQuestionScreenKind::spellWithoutScene},
        {spell("10", QuestionCategory::intro, QuestionData(QStringLiteral("x"))), std::nullopt},
        {spell("11", QuestionCategory::number, one), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(questionScreenKind(c.question), c.kind) << c.question.index.toStdString();
}

TEST(QuestionScreenKindTest, AWordWhoseSceneIsMissingIsShownWithoutIt) {
    const auto withScene = [](const QString& name) {
        KanaWord w = word(1, 1, true);
        w.sceneName = name;
        return impression("1", QuestionCategory::word, w);
    };
    EXPECT_EQ(questionScreenKind(withScene("ringo")), MemoQuestionScreenKind::wordImpression);
    // Both words claim a scene. The one whose name resolves to no scene falls back to the screen
    // without it, so "ringo" must exist as a scene.
    EXPECT_EQ(questionScreenKind(withScene("no-such-scene")), MemoQuestionScreenKind::impressionWithoutScene);
}

}  // namespace
