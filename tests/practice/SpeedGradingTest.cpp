/*
 * Checks how a response time is graded against the baseline, and how MemoSummeryModel turns a
 * finished session into summary rows and a header under the English strings. Against a 2.0 s
 * baseline, times up to 2.0 count as improved, times below 6.0 as no change, and 6.0 or more as
 * fading; a missing or NaN value on either side also fades. The model takes the answered
 * questions, the mode, an optional kana lesson, the baseline and the known kana. Its rows show the
 * prompt text, time and grade, and its header names the session with its average time.
 */
#include "MemoSummeryModel.h"
#include "PracticeTestQuestions.h"
#include "TestStatus.h"

#include "QtPrinters.h"

#include <Strings.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using PracticeTestQuestions::kanaChoice;
using PracticeTestQuestions::word;
using PracticeTestQuestions::wordChoice;

namespace {

// Stands for a time or baseline that is not a number; such a value must grade as fading.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct GradeCase {
    std::optional<double> time;
    std::optional<double> baseline;
    TestStatus grade;
};

TEST(SpeedGradingTest, GradesAgainstTheBaseline) {
    // Against 2.0: exactly 2.0 is still improved, 2.01 up to 5.9 is no change, and from 6.0 the
    // time fades.
    const GradeCase cases[] = {
        {1.5, 2.0, TestStatus::improved}, {2.0, 2.0, TestStatus::improved}, {2.01, 2.0, TestStatus::noChange},
        {5.9, 2.0, TestStatus::noChange}, {6.0, 2.0, TestStatus::fading},   {9.0, 2.0, TestStatus::fading},
        {1.0, std::nullopt, TestStatus::fading}, {std::nullopt, 2.0, TestStatus::fading},
        {1.0, nan, TestStatus::fading},   {nan, 2.0, TestStatus::fading},
    };
    // Missing values print as -1 in a failure message.
    for (const GradeCase& c : cases)
        EXPECT_EQ(gradeResponseTime(c.time, c.baseline), c.grade)
            << c.time.value_or(-1) << " against " << c.baseline.value_or(-1);
    // Each grade maps to the string key of its title.
    EXPECT_EQ(testStatusKey(TestStatus::improved), "title.memo_pro");
    EXPECT_EQ(testStatusKey(TestStatus::noChange), "title.memo_normal");
    EXPECT_EQ(testStatusKey(TestStatus::fading), "title.memo_fade");
}

class MemoSummeryModelTest : public ::testing::Test {
protected:
    // Grade texts and headers come from the English table; TearDown clears it for later tests.
    void SetUp() override { vl::Strings::setTableForTesting("en"); }
    void TearDown() override { vl::Strings::setTableForTesting(QString()); }

    // A copy of the question with its response time set, as if it had been answered.
    static Question answered(Question question, double seconds) {
        question.responseTime = seconds;
        return question;
    }

    KanaData kanaA = PracticeTestQuestions::kana(1, "a", "あ", "ア", "0", "0");
};

TEST_F(MemoSummeryModelTest, RowsShowPromptTimeAndGrade) {
    // A number session with one answered kana question, a 2.0 baseline and あ as the only known
    // kana.
    const MemoSummeryModel model({{answered(kanaChoice("q", kanaA), 1.5)}, MemoMode::number, std::nullopt}, 2.0,
                                 {kanaA});
    const SummeryRow row = model.rows().at(0);
    EXPECT_EQ(row.kanaText, "a");
    EXPECT_EQ(row.kanaTextKind, vl::TextKind::japanese);
    // Times print with two decimals followed by s.
    EXPECT_EQ(row.responseTimeText, "1.50s");
    // 1.5 against 2.0 grades as improved, shown as Faster.
    EXPECT_EQ(row.status, TestStatus::improved);
    EXPECT_EQ(row.gradeText, "Faster");
}

TEST_F(MemoSummeryModelTest, BaselineSummaryGradesNothingAndNamesTheAverage) {
    // In an intro session the baseline is what is being measured, so none is passed.
    const MemoSummeryModel model({{answered(kanaChoice("q", kanaA), 9.0), answered(kanaChoice("r", kanaA), 1.0)},
                                  MemoMode::intro,
                                  std::nullopt},
                                 std::nullopt, {});
    EXPECT_FALSE(model.finishes());
    for (const SummeryRow& row : model.rows()) {
        // Every row reads noChange yet shows Faster, for 9.0 and 1.0 alike.
        EXPECT_EQ(row.status, TestStatus::noChange);
        EXPECT_EQ(row.gradeText, "Faster");
    }
    EXPECT_EQ(model.headerTitle(), "Baseline test: summary");
    // The average of 9.0 and 1.0, 5.00 s, is named as the baseline.
    EXPECT_EQ(model.headerDescription(), "Your native-language baseline: 5.00s");
}

// The baseline's words are the learner's own language, not Japanese.
TEST_F(MemoSummeryModelTest, BaselineRowsShowTheirWordsAsTheLearnersLanguage) {
    // A phonetic prompt for an English word; the row shows its prompt text.
    const Question baseline("b", Answer("the", std::nullopt, AnswerType::text), QuestionType::choice, {},
                            QuestionData(QStringLiteral("ðə")), LangKind::phonetic_symbol, LangKind::english,
                            QuestionCategory::intro);
    const MemoSummeryModel model({{answered(baseline, 1.0)}, MemoMode::intro, std::nullopt}, std::nullopt, {});
    EXPECT_EQ(model.rows().at(0).kanaText, "ðə");
    // The text is shown as interface text, not as Japanese.
    EXPECT_EQ(model.rows().at(0).kanaTextKind, vl::TextKind::interface);
}

TEST_F(MemoSummeryModelTest, LessonRowWithoutAKnownKanaIsNotGraded) {
    // A word question whose kana is not in the known list, which holds only あ, so the row gets no
    // status and no grade text, and nothing counts as learned.
    const MemoSummeryModel model({{answered(wordChoice("w", word(7, 42)), 1.0)}, MemoMode::learning, std::nullopt},
                                 2.0, {kanaA});
    EXPECT_FALSE(model.rows().at(0).status);
    EXPECT_TRUE(model.rows().at(0).gradeText.isEmpty());
    EXPECT_TRUE(model.learnedKanas().isEmpty());
}

TEST_F(MemoSummeryModelTest, HeaderNamesTheSession) {
    struct HeaderCase {
        MemoMode mode;
        std::optional<QString> title;
    };
    // A learning session without a kana lesson has no title; only titled sessions are checked for
    // the average line.
    const HeaderCase cases[] = {
        {MemoMode::review, "Review"},
        {MemoMode::spell, "Spelling: summary"},
        {MemoMode::number, "Numbers: summary"},
        {MemoMode::calender, "Dates: summary"},
        {MemoMode::practice, "Free practice: summary"},
        {MemoMode::learning, std::nullopt},
    };
    for (const HeaderCase& c : cases) {
        const MemoSummeryModel model({{answered(kanaChoice("q", kanaA), 1.0)}, c.mode, std::nullopt}, 2.0, {kanaA});
        EXPECT_EQ(model.headerTitle(), c.title) << int(c.mode);
        if (c.title) {
            // A single 1.0 s answer gives an average of 1.00s.
            EXPECT_EQ(model.headerDescription(), "Average response time 1.00s");
        }
    }
    // With a kana lesson the title names the row by the lesson kana's hiragana, even when the
    // lesson is in katakana.
    const MemoSummeryModel katakanaLesson({{}, MemoMode::learning, KanaPresent{LangKind::katakana, kanaA}}, 2.0, {});
    EXPECT_EQ(katakanaLesson.headerTitle(), "The あ row: summary");
}

TEST_F(MemoSummeryModelTest, EmptySummaryHasNoAverage) {
    const MemoSummeryModel model({{}, MemoMode::review, std::nullopt}, 2.0, {});
    // With no answers the average is NaN, and the header shows a dash for it.
    EXPECT_TRUE(std::isnan(model.averageResponseTime()));
    EXPECT_EQ(model.headerDescription(), "Average response time –");
    EXPECT_TRUE(model.rows().isEmpty());
}

}  // namespace
