/*
 * Builds a learner part-way through and checks that resetAllProgress clears every piece together.
 * The pieces are stored answers, a lesson row, learned flags, the baseline and the widget's word
 * list. When a delete fails, the reset must leave all of them as they were and return false.
 * records() counts rows per table so that both outcomes can be compared against the SetUp state.
 */
#include "LearningCoreFixture.h"
#include "UserDefaults.h"
#include "UserDefaultsKeys.h"

namespace {

// A learner part-way through: answers of both kinds, both scripts' learned
// flags, the baseline taken and the word book handed to the widget.
class ResetAllProgressTest : public LearningCoreFixture {
protected:
    void SetUp() override {
        LearningCoreFixture::SetUp();
        // Two answers give two KanaTrain rows and two KanaStatus rows, one kana-category and one
        // word-category, which the failure test counts on.
        ASSERT_TRUE(store().recordTraining(kanaQuestion(1), AnswerStatus::right, 1.0));
        ASSERT_TRUE(store().recordTraining(wordQuestion(2), AnswerStatus::right, 1.0));
        ASSERT_TRUE(store().managedContext()->exec("INSERT INTO KanaLesson (progress, row, section) VALUES (1, 'a', 'k')"));
        // The batch lives until SetUp returns, so the settings writes after the loop fall inside
        // it too.
        vl::SettingsSuite::Batch batch(standard());
        for (const KanaData& kana : brain().allKanaData()) {
            kana.setHiraganaLearned(true);
            kana.setKatakanaLearned(true);
        }
        standard().setBool(UserDefaultsKeys::firstTimeTraining, false);
        standard().setDouble(UserDefaultsKeys::motherLanguageResponseTime, 2.0);
        shared().setIntList(UserDefaultsKeys::userLearningWords, {2});
    }

    // A count that cannot be read comes back as -1, which no table can give.
    int records(const char* table) {
        return int(store().managedContext()->intOf(QStringLiteral("SELECT count(*) FROM %1").arg(table)).value_or(-1));
    }
};

TEST_F(ResetAllProgressTest, ClearsRecordsFlagsBaselineAndTheWidgetsWords) {
    ASSERT_TRUE(store().resetAllProgress());
    for (const char* table : {"KanaTrain", "KanaStatus", "KanaLesson"})
        EXPECT_EQ(records(table), 0) << table;
    for (const KanaData& kana : brain().allKanaData()) {
        EXPECT_FALSE(kana.isHiraganaLearned()) << qPrintable(kana.romaji);
        EXPECT_FALSE(kana.isKatakanaLearned()) << qPrintable(kana.romaji);
    }
    EXPECT_TRUE(isFirstTimeTraining());
    // First-time is checked through its reader and as the raw stored bool, so the key must be
    // written back as true, not only removed.
    EXPECT_EQ(standard().boolValue(UserDefaultsKeys::firstTimeTraining), true);
    EXPECT_FALSE(motherLanguageResponseTime());
    EXPECT_EQ(shared().intListValue(UserDefaultsKeys::userLearningWords), QList<int>{});
    // Only the word widget's timeline is reloaded.
    EXPECT_EQ(timelines.reloaded, QStringList{"com.velmoranth.word"});

    ASSERT_TRUE(store().recordTraining(kanaQuestion(1), AnswerStatus::right, 1.0));
    // With the baseline cleared, a right answer reaches skill level 1, as on a fresh install.
    EXPECT_EQ(VLDataManager::fetchKanaStatuses(kana(1), QuestionCategory::kana)->skillLevel, 1);
}

TEST_F(ResetAllProgressTest, FailedDeleteChangesNothingAndSaysSo) {
    // The trigger makes every delete from KanaTrain fail inside SQLite, so the reset cannot
    // complete.
    ASSERT_TRUE(store().managedContext()->exec(
        "CREATE TRIGGER keep BEFORE DELETE ON KanaTrain BEGIN SELECT RAISE(FAIL, 'disk I/O error'); END"));
    EXPECT_FALSE(store().resetAllProgress());
    // Nothing may be half-cleared: rows, flags, settings and the widget's list keep their SetUp
    // values, and no timeline is reloaded.
    EXPECT_EQ(records("KanaLesson"), 1);
    EXPECT_EQ(records("KanaStatus"), 2);
    EXPECT_EQ(records("KanaTrain"), 2);
    EXPECT_TRUE(kana(1).isHiraganaLearned());
    EXPECT_FALSE(isFirstTimeTraining());
    EXPECT_EQ(motherLanguageResponseTime(), 2.0);
    EXPECT_EQ(shared().intListValue(UserDefaultsKeys::userLearningWords), QList<int>{2});
    EXPECT_TRUE(timelines.reloaded.isEmpty());
}

}  // namespace
