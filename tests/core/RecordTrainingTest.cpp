/*
 * Tests recordTraining on the store. Each answer is either stored as a KanaTrain row plus a
 * KanaStatus keyed by its kana and question category, or refused with nothing written. The tests
 * read results back through VLDataManager's fetch methods. They also pin the numbers stored for
 * kinds, answer status and test type, and how skill level reacts to the stored response-time
 * baseline.
 */
#include "LearningCoreFixture.h"
#include "UserDefaultsKeys.h"

namespace {

using RecordTrainingTest = LearningCoreFixture;

TEST_F(RecordTrainingTest, KanaQuestionIsRecordedAgainstItsKana) {
    // kana(6) lies in row "a", section "k". The katakana target is stored as kind 3 with the
    // romaji source as 0, and a wrong answer is stored as status 1.
    ASSERT_TRUE(store().recordTraining(kanaQuestion(6, LangKind::katakana), AnswerStatus::wrong, 1.25));
    const TrainRecords records = VLDataManager::fetchTrainRecords(kana(6), QuestionCategory::kana);
    ASSERT_TRUE(records.newest);
    EXPECT_EQ(records.newest->kanaRow, QStringLiteral("a"));
    EXPECT_EQ(records.newest->kanaSection, QStringLiteral("k"));
    EXPECT_EQ(records.newest->status, 1);
    EXPECT_EQ(records.newest->testType, 0);
    EXPECT_EQ(records.newest->sourceKind, 0);
    EXPECT_EQ(records.newest->targetKind, 3);
    EXPECT_DOUBLE_EQ(records.newest->responseTime, 1.25);
    // A kana-category answer carries no word.
    EXPECT_FALSE(records.newest->wordID);
    const std::optional<KanaStatus> status = VLDataManager::fetchKanaStatuses(kana(6), QuestionCategory::kana);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->targetKind, 3);
    EXPECT_EQ(status->kanaData()->index, 6);
}

TEST_F(RecordTrainingTest, WordQuestionIsRecordedAgainstTheKanaOfTheWord) {
    ASSERT_TRUE(store().recordTraining(wordQuestion(2), AnswerStatus::right, 1.0));
    // The word's status is filed under the word category of the kana it belongs to. The last check
    // confirms that no kana-category status appears for that kana.
    const std::optional<KanaStatus> status = VLDataManager::fetchKanaStatuses(kana(2), QuestionCategory::word);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->wordID, 2);
    EXPECT_EQ(status->questionCategory, 1);
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kana(2), QuestionCategory::word).newest->wordID, 2);
    EXPECT_FALSE(VLDataManager::fetchKanaStatuses(kana(2), QuestionCategory::kana));
}

TEST_F(RecordTrainingTest, QuestionsWithoutAKanaRecordNothing) {
    KanaWord orphan = word(1);
    orphan.kanaID = 999;
    // Each of these must be refused: a word whose kana id 999 matches no kana, number and intro
    // questions, and a kana-category question carrying word data.
    const Question unrecorded[] = {
        wordQuestion(3),
        Question("o", std::nullopt, QuestionType::choice, {}, QuestionData(orphan), LangKind::hiragana,
                 LangKind::chinese, QuestionCategory::word),
        Question("n", std::nullopt, QuestionType::choice, {}, QuestionData(NumberData{21, 20, "にじゅう", "nijuu"}),
                 LangKind::romaji, LangKind::hiragana, QuestionCategory::number),
        Question("i", std::nullopt, QuestionType::choice, {}, QuestionData(QStringLiteral("water")), LangKind::english,
                 LangKind::english, QuestionCategory::intro),
        Question("m", std::nullopt, QuestionType::choice, {}, QuestionData(word(1)), LangKind::hiragana,
                 LangKind::chinese, QuestionCategory::kana),
    };
    for (const Question& question : unrecorded)
        EXPECT_FALSE(store().recordTraining(question, AnswerStatus::right, 1.0)) << qPrintable(question.index);
    // Refusal must leave both tables empty, not only return false.
    EXPECT_EQ(store().managedContext()->intOf("SELECT count(*) FROM KanaTrain"), 0);
    EXPECT_EQ(store().managedContext()->intOf("SELECT count(*) FROM KanaStatus"), 0);
}

TEST_F(RecordTrainingTest, SkillLevelUsesTheStoredBaseline) {
    // With a 2.0 s baseline, a right answer in 5.9 s stays at skill level 0. With the baseline at
    // 0.0, a right answer in 0.5 s gives level 1.
    standard().setDouble(UserDefaultsKeys::motherLanguageResponseTime, 2.0);
    ASSERT_TRUE(store().recordTraining(kanaQuestion(1), AnswerStatus::right, 5.9));
    EXPECT_EQ(VLDataManager::fetchKanaStatuses(kana(1), QuestionCategory::kana)->skillLevel, 0);
    standard().setDouble(UserDefaultsKeys::motherLanguageResponseTime, 0.0);
    ASSERT_TRUE(store().recordTraining(kanaQuestion(1), AnswerStatus::right, 0.5));
    EXPECT_EQ(VLDataManager::fetchKanaStatuses(kana(1), QuestionCategory::kana)->skillLevel, 1);
}

TEST_F(RecordTrainingTest, StatusFindsItsKanaOrNone) {
    KanaStatus status;
    status.kanaRow = QStringLiteral("nn");
    status.kanaSection = QStringLiteral("nn");
    // Lookup needs both row and section to match; "nn"/"nn" is index 14, and an unknown or missing
    // section finds nothing.
    EXPECT_EQ(status.kanaData()->index, 14);
    status.kanaSection = QStringLiteral("gone");
    EXPECT_FALSE(status.kanaData());
    status.kanaSection.reset();
    EXPECT_FALSE(status.kanaData());
}

}  // namespace
