#include "SessionFlowFixture.h"

#include <UserDefaultsKeys.h>

using PracticeTestQuestions::kanaChoice;
using PracticeTestQuestions::spell;
using PracticeTestQuestions::word;
using PracticeTestQuestions::wordChoice;

namespace {

// The summary marks a kana learned, in the script its question asked for,
// when the answer was graded improved or no change against the baseline.
class LearnedFlagsTest : public SessionFlowFixture, public ::testing::WithParamInterface<MemoMode> {
protected:
    void runSession(MemoMode mode, const QList<Question>& questions, const QList<double>& seconds) {
        notFirstRun();
        flow.setMode(mode);
        flow.setKanaStatus(QList<KanaStatus>(1));
        flow.setLesson(KanaPresent{LangKind::hiragana, kanaA});
        services.reviewQuestions = questions;
        services.lessonQuestions = questions;
        services.spellQuestions = questions;
        flow.setQuestions(questions);
        flow.begin();
        for (double time : seconds)
            answerRight(time);
        ASSERT_EQ(view.summeries.size(), 1u);
    }

    // With a baseline of 2 s: improved, no change, fading.
    QList<Question> gradedSet() const {
        return {kanaChoice("fast", kanaA, LangKind::katakana), wordChoice("steady", word(7, kanaI.index)),
                kanaChoice("slow", kanaU)};
    }

    void withBaseline(double seconds) {
        settings.suite().setDouble(UserDefaultsKeys::motherLanguageResponseTime, seconds);
    }
};

TEST_P(LearnedFlagsTest, KanaOfEachGradedAnswerIsMarkedInTheScriptAsked) {
    withBaseline(2.0);
    runSession(GetParam(), gradedSet(), {1.5, 5.9, 6.0});
    const bool marks = GetParam() == MemoMode::learning || GetParam() == MemoMode::review;
    EXPECT_EQ(kanaA.isKatakanaLearned(), marks);
    EXPECT_FALSE(kanaA.isHiraganaLearned());
    EXPECT_EQ(kanaI.isHiraganaLearned(), marks);
    EXPECT_FALSE(kanaI.isKatakanaLearned());
    EXPECT_FALSE(kanaU.isHiraganaLearned());
    EXPECT_FALSE(kanaU.isKatakanaLearned());
}

INSTANTIATE_TEST_SUITE_P(Modes, LearnedFlagsTest,
                         ::testing::Values(MemoMode::learning, MemoMode::review, MemoMode::practice),
                         [](const ::testing::TestParamInfo<MemoMode>& info) {
                             return ::testing::PrintToString(info.param);
                         });

// A store written by a newer program takes no answer: the learner is told
// once, as the first recorded session starts, and the summary marks nothing
// learned from answers that were not stored.
TEST_F(LearnedFlagsTest, ARefusedStoreIsToldOnceAndItsAnswersMarkNothing) {
    withBaseline(2.0);
    services.refused = true;
    runSession(MemoMode::learning, gradedSet(), {1.5, 5.9, 6.0});
    EXPECT_EQ(view.notices, QStringList{"not recorded"});
    EXPECT_EQ(view.summeries[0].rows().size(), 3) << "the summary still grades what was answered";
    EXPECT_FALSE(kanaA.isKatakanaLearned());
    EXPECT_FALSE(kanaI.isHiraganaLearned());

    MemoSessionFlow second{view, services, console, ids};
    second.setMode(MemoMode::review);
    second.setKanaStatus(QList<KanaStatus>(1));
    second.begin();
    EXPECT_EQ(view.notices.size(), 1) << "told once";
}

// A store that stops taking answers part-way (a disk that fills) is told at
// the first answer it refused, not at the next session.
TEST_F(LearnedFlagsTest, AStoreThatStopsRecordingIsToldAtThatAnswer) {
    withBaseline(2.0);
    notFirstRun();
    flow.setMode(MemoMode::learning);
    flow.setLesson(KanaPresent{LangKind::hiragana, kanaA});
    services.lessonQuestions = gradedSet();
    flow.begin();
    answerRight(1.5);
    EXPECT_TRUE(view.notices.isEmpty());
    services.refused = true;
    answerRight(5.9);
    EXPECT_EQ(view.notices, QStringList{"not recorded"});
    answerRight(1.0);
    EXPECT_EQ(view.notices.size(), 1) << "told once";
    EXPECT_TRUE(kanaA.isKatakanaLearned()) << "the answer stored before still counts";
    EXPECT_FALSE(kanaI.isHiraganaLearned());
}

TEST_F(LearnedFlagsTest, NoBaselineMarksNothing) {
    runSession(MemoMode::learning, gradedSet(), {0.5, 0.5, 0.5});
    EXPECT_FALSE(kanaA.isKatakanaLearned());
    EXPECT_FALSE(kanaI.isHiraganaLearned());
}

TEST_F(LearnedFlagsTest, SpellingSessionGradesButMarksNothing) {
    withBaseline(2.0);
    runSession(MemoMode::spell, {spell("s", QuestionCategory::kana, kanaA)}, {1.0});
    EXPECT_EQ(view.summeries[0].rows()[0].status, TestStatus::improved);
    EXPECT_FALSE(kanaA.isHiraganaLearned());
    EXPECT_FALSE(kanaA.isKatakanaLearned());
}

}  // namespace
