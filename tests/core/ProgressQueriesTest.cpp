/*
 * Tests VLDataManager's static progress queries after the fixture records four answers ten seconds
 * apart. Each test moves the fixture clock, records more, reopens the store or breaks its schema.
 * It then checks the word lists, the due queue, per-kana lookups and rollback after a failed query
 * or write.
 */
#include "ProgressStoreFixture.h"

#include <QThreadPool>

namespace {

// Renders each status as its row plus the category number, with "-" for a missing row; a failed
// fetch renders like an empty result.
QList<QString> rowsOf(const std::optional<QList<KanaStatus>>& statuses) {
    QList<QString> rows;
    for (const KanaStatus& status : statuses.value_or(QList<KanaStatus>{}))
        rows.append(status.kanaRow.value_or(QStringLiteral("-")) + QString::number(status.questionCategory));
    return rows;
}

// Four items answered ten seconds apart: two kana answers, a fast word and
// a slow word, with a baseline of 2 seconds.
class ProgressQueriesTest : public ProgressStoreFixture {
protected:
    void SetUp() override {
        ProgressStoreFixture::SetUp();
        // start is taken before the first answer, so the answers sit at start, +10, +20 and +30
        // seconds.
        start = clock.now();
        ASSERT_TRUE(answer(kanaItem("a"), AnswerStatus::right, 1.0, 2.0));
        clock.advance(10);
        ASSERT_TRUE(answer(wordItem(12, "ka", "k"), AnswerStatus::right, 1.0, 2.0));
        clock.advance(10);
        ASSERT_TRUE(answer(wordItem(3, "sa", "s"), AnswerStatus::wrong, 10.0, 2.0));
        clock.advance(10);
        ASSERT_TRUE(answer(kanaItem("ka", "k"), AnswerStatus::wrong, 5.0, 2.0));
    }

    QDateTime start;
};

TEST_F(ProgressQueriesTest, WordListsComeNewestFirst) {
    // Only word answers are listed, newest first: sa at +20 comes before ka at +10. Only the
    // wrongly answered sa counts as weak.
    EXPECT_EQ(rowsOf(VLDataManager::fetchLearnedWordStatuses()), (QList<QString>{"sa1", "ka1"}));
    EXPECT_EQ(rowsOf(VLDataManager::fetchWeakWordStatuses()), (QList<QString>{"sa1"}));
}

TEST_F(ProgressQueriesTest, DueQueueHoldsWhatHasReachedItsDate) {
    // Both right answers fall due between 299 and 310 seconds after start, and the two wrong ones
    // by 1000; the queue lists the newest answer first.
    clock.setNow(start.addSecs(299));
    EXPECT_TRUE(VLDataManager::fetchDueKanaStatuses()->isEmpty());
    EXPECT_EQ(VLDataManager::countDueKanaStatuses(), 0);
    clock.setNow(start.addSecs(310));
    EXPECT_EQ(rowsOf(VLDataManager::fetchDueKanaStatuses()), (QList<QString>{"ka1", "a0"}));
    EXPECT_EQ(VLDataManager::countDueKanaStatuses(), 2);
    clock.setNow(start.addSecs(1000));
    EXPECT_EQ(rowsOf(VLDataManager::fetchDueKanaStatuses()), (QList<QString>{"ka0", "sa1", "ka1", "a0"}));
    EXPECT_EQ(VLDataManager::countDueKanaStatuses(), 4);
}

TEST_F(ProgressQueriesTest, KanaLookupsKeepCategoriesApart) {
    // ka in section k holds separate word and kana statuses: word 12 with skill 2, and a kana
    // status with no word and skill 0.
    const std::optional<KanaStatus> word = VLDataManager::fetchKanaStatuses(kanaAt("ka", "k"), QuestionCategory::word);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->wordID, 12);
    EXPECT_EQ(word->skillLevel, 2);
    EXPECT_EQ(word->sourceKind, 2);
    const std::optional<KanaStatus> kana = VLDataManager::fetchKanaStatuses(kanaAt("ka", "k"), QuestionCategory::kana);
    ASSERT_TRUE(kana);
    EXPECT_FALSE(kana->wordID);
    EXPECT_EQ(kana->skillLevel, 0);
    // Section origin of ka was never answered, so there is no status.
    EXPECT_FALSE(VLDataManager::fetchKanaStatuses(kanaAt("ka", "origin"), QuestionCategory::kana));

    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("ka", "k"), QuestionCategory::word).count, 1);
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("ka", "k"), QuestionCategory::word).newest->wordID, 12);
    EXPECT_EQ(VLDataManager::fetchRightTrainRecords(kanaAt("ka", "k"), QuestionCategory::word), 1);
    EXPECT_EQ(VLDataManager::fetchRightTrainRecords(kanaAt("ka", "k"), QuestionCategory::kana), 0);
    // Clearing the console makes the next check see only the empty fetch's message.
    console.clear();
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("ta", "t"), QuestionCategory::kana).count, 0);
    EXPECT_TRUE(console.contains("fetch 0 train record"));
}

// Words 12 and 40 of か (one per script, say): each keeps its own status and
// schedule, so neither leaves the word book or the reviews; the kana's answer
// count still takes in both.
TEST_F(ProgressQueriesTest, WordsOfOneKanaKeepAStatusEach) {
    // Collects (wordID, cycle) for row ka from the learned list, newest first.
    const auto wordsOfKa = [] {
        QList<QPair<qint32, qint16>> found;
        for (const KanaStatus& status : VLDataManager::fetchLearnedWordStatuses().value_or(QList<KanaStatus>{})) {
            if (status.kanaRow == QStringLiteral("ka"))
                found.append({status.wordID.value_or(0), status.cycle});
        }
        return found;
    };
    ASSERT_TRUE(answer(wordItem(40, "ka", "k")));
    EXPECT_EQ(wordsOfKa(), (QList<QPair<qint32, qint16>>{{40, 1}, {12, 1}}));
    // Word 40 is now the newest, so the single word lookup for the kana returns it.
    EXPECT_EQ(VLDataManager::fetchKanaStatuses(kanaAt("ka", "k"), QuestionCategory::word)->wordID, 40);

    clock.setNow(start.addSecs(400));
    // Answering word 12 again at start+400 raises its cycle to 2; the kana now has three word
    // records (12, 40, 12).
    ASSERT_TRUE(answer(wordItem(12, "ka", "k")));
    EXPECT_EQ(wordsOfKa(), (QList<QPair<qint32, qint16>>{{40, 1}, {12, 2}}));
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("ka", "k"), QuestionCategory::word).count, 3);
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("ka", "k"), QuestionCategory::word).newest->wordID, 12);
}

TEST_F(ProgressQueriesTest, RecordsSurviveReopening) {
    reopen();
    EXPECT_EQ(VLDataManager::fetchLearnedWordStatuses()->size(), 2);
    // createdAt must match start exactly after reopening.
    EXPECT_EQ(VLDataManager::fetchKanaStatuses(kanaAt("a", "origin"), QuestionCategory::kana)->createdAt, start);
}

// Opened on a pool thread while the screens may already ask for it: one
// opening, and the same records either way.
TEST_F(ProgressQueriesTest, RecordsReadTheSameFromAStoreOpenedInTheBackground) {
    VLDataManager& reopened = reopen();
    reopened.openInBackground();
    // The context must already be usable before the background opening finishes.
    ASSERT_NE(reopened.managedContext(), nullptr);
    // Waits for the pool so the background opening has ended before reading.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(VLDataManager::fetchLearnedWordStatuses()->size(), 2);
    EXPECT_TRUE(answer(kanaItem("ta", "t")));
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("ta", "t"), QuestionCategory::kana).count, 1);
}

TEST_F(ProgressQueriesTest, FailedQueryInsideRecordingRollsTheAnswerBack) {
    StoreConnection* connection = store().managedContext();
    // The renamed column makes the status query inside recording fail, so the answer is rolled
    // back.
    ASSERT_TRUE(connection->exec("ALTER TABLE KanaStatus RENAME COLUMN skillLevel TO skill"));
    console.clear();
    EXPECT_FALSE(answer(kanaItem("ta", "t")));
    EXPECT_TRUE(console.contains("fetch request error"));
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("ta", "t"), QuestionCategory::kana).count, 0);
    // Due queries now fail: the fetch gives an empty optional and the count is falsy.
    EXPECT_FALSE(VLDataManager::fetchDueKanaStatuses());
    EXPECT_FALSE(VLDataManager::countDueKanaStatuses());
}

// A write the store refuses half-way leaves it as it was, and the program runs on.
TEST_F(ProgressQueriesTest, FailedWriteIsRolledBackAndSaysWhy) {
    // The trigger rejects every KanaStatus insert, so each later answer fails after its record has
    // been written.
    ASSERT_TRUE(store().managedContext()->exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON KanaStatus BEGIN SELECT RAISE(FAIL, 'no room for this record'); END"));
    console.clear();
    EXPECT_FALSE(answer(kanaItem("ta", "t")));
    EXPECT_TRUE(console.contains("Unresolved error no room for this record"));
    EXPECT_EQ(store().notice(), ProgressNotice::unusable);
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("ta", "t"), QuestionCategory::kana).count, 0)
        << "the answer record written before the failure is rolled back";
    // The two learned words recorded in SetUp survive the failure.
    EXPECT_EQ(VLDataManager::fetchLearnedWordStatuses()->size(), 2);
}

}  // namespace
