/*
 * Tests two pure rules of AnswerStatistics, skillLevel and responseDifference, with edge inputs.
 * Through ProgressStoreFixture it then tests how successive answers to one kana build train
 * records and the stored skill level. Each step advances the fixture's clock before answering, so
 * the newest record is the one just written. A response time that is not finite must leave no
 * record and no status.
 */
#include "AnswerStatistics.h"
#include "ProgressStoreFixture.h"

#include <cmath>
#include <limits>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct SkillCase {
    double responseTime;
    std::optional<double> baseline;
    int level;
};

TEST(AnswerStatisticsTest, SkillLevelTable) {
    // With baseline 2.0, times up to 2.0 give level 2, times above 2.0 and below 6.0 give 0, and
    // 6.0 or more give 1. A missing, zero, negative, NaN or infinite baseline always gives 1.
    const SkillCase cases[] = {
        {1.0, 2.0, 2}, {2.0, 2.0, 2}, {2.1, 2.0, 0}, {5.9, 2.0, 0}, {6.0, 2.0, 1}, {30.0, 2.0, 1},
        {1.0, std::nullopt, 1}, {0.5, 0.0, 1}, {0.5, -1.0, 1}, {0.5, nan, 1}, {0.5, inf, 1},
    };
    for (const SkillCase& c : cases) {
        // -99 marks a missing baseline in the trace output.
        SCOPED_TRACE(testing::Message() << c.responseTime << " against " << c.baseline.value_or(-99));
        EXPECT_EQ(AnswerStatistics::skillLevel(c.responseTime, c.baseline), c.level);
    }
}

TEST(AnswerStatisticsTest, ResponseDifferenceNeverDividesByNothing) {
    // (3 - 2) / 2 = 0.5. A zero, NaN or infinite previous time gives 0. In the last case (1e300 -
    // 1e-300) / 1e-300 overflows a double, and the expected 0 shows a non-finite result is also
    // mapped to 0.
    EXPECT_FLOAT_EQ(AnswerStatistics::responseDifference(3.0, 2.0), 0.5f);
    EXPECT_FLOAT_EQ(AnswerStatistics::responseDifference(3.0, 0.0), 0.0f);
    EXPECT_FLOAT_EQ(AnswerStatistics::responseDifference(3.0, nan), 0.0f);
    EXPECT_FLOAT_EQ(AnswerStatistics::responseDifference(3.0, inf), 0.0f);
    EXPECT_FLOAT_EQ(AnswerStatistics::responseDifference(1e300, 1e-300), 0.0f);
}

class AnswerSequenceTest : public ProgressStoreFixture {};

// Count, accuracy and change against the previous answer over one kana's
// answers, including a previous time of zero.
TEST_F(AnswerSequenceTest, CountsAndAccuracyFollowTheAnswers) {
    struct Step {
        AnswerStatus status;
        double responseTime;
        qint64 count;
        float accuracy;
        float difference;
    };
    // Accuracy is rights over count: 1/2, 2/3, 2/4, 3/5, then 3/6, because selected counts as an
    // answer but not as right. Difference is (this − previous) / previous: (1−2)/2 = −0.5, (4−1)/1
    // = 3, (0−4)/4 = −1. After the zero time it is 0, then (3−3)/3 = 0.
    const Step steps[] = {
        {AnswerStatus::wrong, 2.0, 1, 0.0f, 0.0f},     {AnswerStatus::right, 1.0, 2, 0.5f, -0.5f},
        {AnswerStatus::right, 4.0, 3, 2.0f / 3, 3.0f}, {AnswerStatus::wrong, 0.0, 4, 0.5f, -1.0f},
        {AnswerStatus::right, 3.0, 5, 0.6f, 0.0f},     {AnswerStatus::selected, 3.0, 6, 0.5f, 0.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.count);
        // Advancing the clock first gives every record a distinct createdAt equal to now.
        clock.advance(1);
        ASSERT_TRUE(answer(kanaItem(), step.status, step.responseTime));
        const TrainRecords records = VLDataManager::fetchTrainRecords(kanaAt("a", "origin"), QuestionCategory::kana);
        ASSERT_TRUE(records.newest);
        EXPECT_EQ(records.count, step.count);
        EXPECT_EQ(records.newest->count, step.count);
        EXPECT_FLOAT_EQ(records.newest->accuracyRate, step.accuracy);
        EXPECT_FLOAT_EQ(records.newest->responseDifferenceFromLastTrain, step.difference);
        EXPECT_EQ(records.newest->status, qint16(step.status));
        EXPECT_EQ(records.newest->createdAt, clock.now());
    }
    // The three right answers are counted, while wrong and selected are not.
    EXPECT_EQ(VLDataManager::fetchRightTrainRecords(kanaAt("a", "origin"), QuestionCategory::kana), 3);
}

TEST_F(AnswerSequenceTest, StoredSkillLevelFollowsTheBaseline) {
    // The stored level follows this answer's time and baseline, whatever its status: right at 5.9
    // against 2.0 stores 0, and wrong at 1.5 stores 2.
    ASSERT_TRUE(answer(kanaItem(), AnswerStatus::right, 5.9, 2.0));
    EXPECT_EQ(VLDataManager::fetchKanaStatuses(kanaAt("a", "origin"), QuestionCategory::kana)->skillLevel, 0);
    ASSERT_TRUE(answer(kanaItem(), AnswerStatus::wrong, 1.5, 2.0));
    EXPECT_EQ(VLDataManager::fetchKanaStatuses(kanaAt("a", "origin"), QuestionCategory::kana)->skillLevel, 2);
    ASSERT_TRUE(answer(kanaItem(), AnswerStatus::right, 1.5, std::nullopt));
    EXPECT_EQ(VLDataManager::fetchKanaStatuses(kanaAt("a", "origin"), QuestionCategory::kana)->skillLevel, 1);
}

TEST_F(AnswerSequenceTest, ResponseTimeThatIsNotANumberRecordsNothing) {
    // answer returns false for NaN and infinity, and the checks below show no record or kana
    // status was written.
    EXPECT_FALSE(answer(kanaItem(), AnswerStatus::right, nan));
    EXPECT_FALSE(answer(kanaItem(), AnswerStatus::right, inf));
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("a", "origin"), QuestionCategory::kana).count, 0);
    EXPECT_FALSE(VLDataManager::fetchKanaStatuses(kanaAt("a", "origin"), QuestionCategory::kana));
}

}  // namespace
