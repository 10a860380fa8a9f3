/*
 * Drives the spaced-review schedule through real answers. The first answer sets cycle 1, due 300 s
 * later. Later answers move the cycle one step only when given strictly after the due date.
 * ReviewSchedule::interval maps cycles 1 to 8 to seconds and gives nothing outside that range.
 * Past cycle 8 a status counts as graduated and never shows as due again.
 */
#include "ProgressStoreFixture.h"
#include "ReviewSchedule.h"

#include <cmath>

namespace {

class ReviewScheduleTest : public ProgressStoreFixture {
protected:
    // Always reads the kana-category status of "a" in section origin.
    KanaStatus status() { return *VLDataManager::fetchKanaStatuses(kanaAt("a", "origin"), QuestionCategory::kana); }
    bool isDue() { return !VLDataManager::fetchDueKanaStatuses()->isEmpty(); }
};

TEST_F(ReviewScheduleTest, FirstAnswerSchedulesFiveMinutesAheadRightOrWrong) {
    for (AnswerStatus outcome : {AnswerStatus::right, AnswerStatus::wrong}) {
        // A fresh store for each outcome; the two outcomes also use different kanas.
        reopen();
        ASSERT_TRUE(answer(kanaItem(outcome == AnswerStatus::right ? "a" : "i"), outcome));
        const KanaStatus first = *VLDataManager::fetchKanaStatuses(
            kanaAt(outcome == AnswerStatus::right ? "a" : "i", "origin"), QuestionCategory::kana);
        EXPECT_EQ(first.cycle, 1);
        EXPECT_EQ(first.nextLearningDate, clock.now().addSecs(300));
        EXPECT_EQ(first.lastLearningDate, clock.now());
        EXPECT_EQ(first.createdAt, clock.now());
    }
}

// Walks one kana through every interval: just before and exactly at its date
// an answer changes nothing, just after it the cycle moves one step.
TEST_F(ReviewScheduleTest, WalksFromCycleOneToGraduation) {
    ASSERT_TRUE(answer(kanaItem()));
    // At the start of each round, the clock stands at the answer that set the current cycle, so
    // the due date is that time plus the cycle's interval.
    for (int cycle = 1; cycle <= 8; ++cycle) {
        SCOPED_TRACE(cycle);
        const QDateTime due = *status().nextLearningDate;
        ASSERT_EQ(due, clock.now().addSecs(*ReviewSchedule::interval(cycle)));

        clock.setNow(due.addMSecs(-1));
        EXPECT_FALSE(isDue());
        console.clear();
        // An early answer, even a wrong one, keeps the cycle but still moves the last learning
        // date.
        ASSERT_TRUE(answer(kanaItem(), AnswerStatus::wrong));
        EXPECT_TRUE(console.contains(QStringLiteral("\"Kana has graduated\"")));
        EXPECT_EQ(status().cycle, cycle);
        EXPECT_EQ(status().lastLearningDate, clock.now());

        clock.setNow(due);
        EXPECT_TRUE(isDue());
        // At exactly the due date the status is due, yet answering neither advances it nor moves
        // the date.
        ASSERT_TRUE(answer(kanaItem()));
        EXPECT_EQ(status().cycle, cycle);
        EXPECT_EQ(*status().nextLearningDate, due);

        clock.setNow(due.addMSecs(1));
        // One millisecond late, the cycle advances whether the answer is right or wrong.
        ASSERT_TRUE(answer(kanaItem(), cycle % 2 ? AnswerStatus::wrong : AnswerStatus::right));
        EXPECT_EQ(status().cycle, cycle + 1);
    }
    // Reaching cycle 9 sets no new interval, so the date stays at the last due time and the status
    // leaves the due list.
    EXPECT_EQ(*status().nextLearningDate, clock.now().addMSecs(-1));
    EXPECT_FALSE(isDue());

    clock.advance(365 * 86400.0);
    ASSERT_TRUE(answer(kanaItem()));
    // Later answers still count cycles, but the status stays off the due list.
    EXPECT_EQ(status().cycle, 10);
    EXPECT_FALSE(isDue());
}

TEST_F(ReviewScheduleTest, IntervalsCoverCyclesOneToEightOnly) {
    EXPECT_FALSE(ReviewSchedule::interval(0));
    EXPECT_EQ(ReviewSchedule::interval(1), 300);
    // 1296000 s is 15 days.
    EXPECT_EQ(ReviewSchedule::interval(8), 1296000);
    EXPECT_FALSE(ReviewSchedule::interval(9));
}

TEST_F(ReviewScheduleTest, GraduatedCycleStopsAtItsCeiling) {
    KanaStatus graduated;
    // 32767 is the largest qint16; advance reports success, but the cycle must not wrap.
    graduated.cycle = 32767;
    graduated.nextLearningDate = clock.now().addSecs(-1);
    EXPECT_TRUE(ReviewSchedule::advance(graduated, clock.now()));
    EXPECT_EQ(graduated.cycle, 32767);
}

}  // namespace
