/*
 * Tests the session flow's logic without real screens. The fixture provides fake services, a
 * recording view (shown indices, progress values, labels, summaries, dismissals, releases), a
 * scheduler, and helpers that answer the top question or finish reading an impression. Lesson
 * tests cover progress, recording, kept answers and the impression-plus-repeat pair that follows a
 * wrong answer. Other tests cover follow-ups by question category, the review, spell, practice and
 * number modes, the first-run baseline round with its stored average, and rules for closing once
 * while ignoring late or unknown reports.
 */
#include "SessionFlowFixture.h"

#include "QtPrinters.h"

#include <Strings.h>
#include <TestStatus.h>
#include <UserDefaults.h>
#include <UserDefaultsKeys.h>

#include <gmock/gmock.h>

using PracticeTestQuestions::impression;
using PracticeTestQuestions::introCard;
using PracticeTestQuestions::introChoice;
using PracticeTestQuestions::kanaChoice;
using PracticeTestQuestions::spell;
using PracticeTestQuestions::word;
using PracticeTestQuestions::wordChoice;
using ::testing::ElementsAre;

namespace {

class LessonSessionTest : public SessionFlowFixture {
protected:
    // Clears the first-run flag so the lesson is not preceded by a baseline round, and gives a
    // katakana lesson ten choice questions.
    void SetUp() override {
        notFirstRun();
        services.lessonQuestions = kanaChoices(10, kanaA);
        flow.setLesson(KanaPresent{LangKind::katakana, kanaA});
        flow.begin();
        scheduler.runPending();
    }
};

// The first question appears without animation and with progress 0, under the lesson's title and
// subtitle.
TEST_F(LessonSessionTest, StartsWithTheLessonOfTheGroupInItsScript) {
    EXPECT_EQ(services.lessonKind, LangKind::katakana);
    EXPECT_EQ(services.lessonKanas.size(), 1);  // the fixture's kanas are of three sections
    EXPECT_EQ(view.shown, QStringList({"q0"}));
    EXPECT_FALSE(view.lastAnimated);
    EXPECT_THAT(view.progressValues, ElementsAre(0.0));
    EXPECT_EQ(view.labels, QStringList({"Learning", "Learning the ア row"}));
}

// One of ten answered gives progress 0.1. The next screen is animated in, and the answer is both
// recorded and kept with its 1.25 s response time.
TEST_F(LessonSessionTest, RightAnswersAreRecordedKeptAndMoveTheLine) {
    answerRight(1.25);
    EXPECT_THAT(view.progressValues, ElementsAre(0.0, 0.1));
    EXPECT_EQ(view.shown, QStringList({"q0", "q1"}));
    EXPECT_TRUE(view.lastAnimated);
    ASSERT_EQ(services.recorded.size(), 1u);
    EXPECT_EQ(services.recorded[0].index, "q0");
    EXPECT_EQ(services.recorded[0].status, AnswerStatus::right);
    EXPECT_EQ(services.recorded[0].responseTime, 1.25);
    ASSERT_EQ(flow.questionRespond().size(), 1);
    EXPECT_EQ(flow.questionRespond()[0].responseTime, 1.25);
}

// A wrong answer on the fourth question (index 3) inserts an impression page and a repeat at
// indices 4 and 5, growing the list from 10 to 12. The page targets hiragana even in this katakana
// lesson and has no answer. Progress is then 4 of 12. The wrong answer is recorded but not kept.
// Reading the page moves on to the repeat at 5 of 12.
TEST_F(LessonSessionTest, WrongAnswerInsertsAnImpressionAndTheQuestionAgain) {
    answerRight();
    answerRight();
    answerRight();
    answer(AnswerStatus::wrong, 3.0);

    ASSERT_EQ(flow.questions().size(), 12);
    const Question& page = flow.questions()[4];
    const Question& repeat = flow.questions()[5];
    EXPECT_EQ(page.type, QuestionType::impression);
    EXPECT_EQ(page.category, QuestionCategory::kana);
    EXPECT_TRUE(page.showOrigin);
    EXPECT_FALSE(page.answer);
    ASSERT_TRUE(page.data<KanaData>());
    EXPECT_EQ(page.data<KanaData>()->romaji, "a");
    EXPECT_EQ(page.targetKind, LangKind::hiragana);
    EXPECT_EQ(page.index, "follow1");
    EXPECT_EQ(repeat.type, QuestionType::choice);
    EXPECT_EQ(repeat.index, "follow2");
    EXPECT_EQ(repeat.answer->text, flow.questions()[3].answer->text);

    EXPECT_EQ(view.shown.last(), page.index);
    EXPECT_DOUBLE_EQ(view.progressValues.back(), 4.0 / 12.0);
    EXPECT_EQ(flow.questionRespond().size(), 3);
    EXPECT_EQ(services.recorded.size(), 4u);

    readImpression();
    EXPECT_EQ(view.shown.last(), repeat.index);
    EXPECT_DOUBLE_EQ(view.progressValues.back(), 5.0 / 12.0);
}

// A wrong answer on the repeat inserts a second pair straight after it, still ahead of q1, for 14
// questions. Both wrong answers are recorded.
TEST_F(LessonSessionTest, RepeatAnsweredWrongAgainInsertsAnotherPairBehindIt) {
    answer(AnswerStatus::wrong, 3.0);
    readImpression();
    answer(AnswerStatus::wrong, 3.0);
    ASSERT_EQ(flow.questions().size(), 14);
    QStringList order;
    for (qsizetype i = 0; i < 6; ++i)
        order << flow.questions()[i].index;
    EXPECT_EQ(order, QStringList({"q0", "follow1", "follow2", "follow3", "follow4", "q1"}));
    EXPECT_EQ(flow.questions()[3].type, QuestionType::impression);
    EXPECT_EQ(flow.questions()[4].type, QuestionType::choice);
    EXPECT_EQ(view.shown.last(), flow.questions()[3].index);
    EXPECT_EQ(services.recorded.size(), 2u);
}

// A wrong answer on the last question defers the summary until its follow-ups are done. The nine
// rights plus the right repeat give ten kept answers, and progress reaches 1.0.
TEST_F(LessonSessionTest, LastQuestionWrongGoesOnWithTheFollowUps) {
    for (int i = 0; i < 9; ++i)
        answerRight();
    answer(AnswerStatus::wrong, 4.0);
    EXPECT_TRUE(view.summeries.empty());
    readImpression();
    answerRight(2.0);
    ASSERT_EQ(view.summeries.size(), 1u);
    EXPECT_EQ(flow.questionRespond().size(), 10);
    EXPECT_DOUBLE_EQ(view.progressValues.back(), 1.0);
}

// Response times 1 through 10 average 5.5. Closing the summary first dismisses the view, and sync
// and completion run only once the dismissal has finished.
TEST_F(LessonSessionTest, EndsOnTheLessonSummaryAndClosesWithBothJobs) {
    for (int i = 0; i < 10; ++i)
        answerRight(1.0 + i);
    ASSERT_EQ(view.summeries.size(), 1u);
    const MemoSummeryModel& summery = view.summeries[0];
    EXPECT_EQ(summery.mode(), MemoMode::learning);
    ASSERT_TRUE(summery.summery().lesson);
    EXPECT_EQ(summery.summery().lesson->kana.romaji, "a");
    EXPECT_EQ(summery.summery().questions.size(), 10);
    EXPECT_DOUBLE_EQ(summery.averageResponseTime(), 5.5);
    EXPECT_TRUE(console.printed.contains("\"question finished\""));
    EXPECT_TRUE(console.printed.contains("\"averangeResponseTime 5.5s\""));
    EXPECT_FALSE(storedBaseline());

    flow.didCloseSummery(true);
    EXPECT_EQ(view.dismissals, 1);
    EXPECT_TRUE(services.jobs.isEmpty());
    view.finishDismissal();
    EXPECT_EQ(view.releases, 1);
    EXPECT_EQ(services.jobs, QStringList({"sync", "completion"}));
}

TEST_F(LessonSessionTest, ClosingEarlyRunsBothJobsOnceAndDropsLateReports) {
    answerRight();
    const Question second = top();
    // q1's answer shows q2 right away, but its progress step waits in the scheduler.
    flow.didAnswer(second, AnswerStatus::right, 1.0);  // its progress step is still queued
    const Question third = top();
    flow.dismissMemo();
    flow.dismissMemo();
    // Closing twice and then running the queue drops q1's queued progress step, so progress stays
    // at 0.1. The later reports about q2 and the summary confirmation change nothing. The jobs run
    // and the view is released once, despite two finishDismissal calls.
    scheduler.runPending();
    flow.didAnswer(third, AnswerStatus::wrong, 1.0);
    flow.didFinishImpression(third);
    flow.didCloseSummery(true);

    EXPECT_EQ(view.dismissals, 1);
    EXPECT_EQ(services.recorded.size(), 2u);
    EXPECT_EQ(view.shown.size(), 3);
    EXPECT_EQ(flow.questions().size(), 10);
    EXPECT_THAT(view.progressValues, ElementsAre(0.0, 0.1));
    view.finishDismissal();
    view.finishDismissal();
    EXPECT_EQ(services.jobs, QStringList({"sync", "completion"}));
    EXPECT_EQ(view.releases, 1);
}

// The learner clicks an answer and closes the session before the screen's
// delay has passed: the answer is recorded once, as the session closes, and
// nothing follows from it (no next screen, no follow-up, no progress).
TEST_F(LessonSessionTest, AnAnswerStillOnItsWayWhenTheSessionClosesIsRecordedOnce) {
    const Question first = top();
    // The view's pendingAnswers hook delivers the in-flight answer while dismissMemo runs, which
    // is how it gets recorded. The same answer arriving later is ignored.
    view.pendingAnswers = [&] { flow.didAnswer(first, AnswerStatus::wrong, 0.85); };
    flow.dismissMemo();
    ASSERT_EQ(services.recorded.size(), 1u);
    EXPECT_EQ(services.recorded[0].status, AnswerStatus::wrong);
    EXPECT_DOUBLE_EQ(services.recorded[0].responseTime, 0.85);
    scheduler.runPending();
    flow.didAnswer(first, AnswerStatus::wrong, 0.85);
    EXPECT_EQ(services.recorded.size(), 1u);
    EXPECT_EQ(view.shown, QStringList({"q0"}));
    EXPECT_EQ(flow.questions().size(), 10);
    EXPECT_THAT(view.progressValues, ElementsAre(0.0));
}

// Only the first answer to the current question counts. A second answer, an answer for an unknown
// question and an impression finish for a choice question are all ignored.
TEST_F(LessonSessionTest, QuestionIsTakenOnceAndUnknownQuestionsAreIgnored) {
    const Question first = top();
    flow.didAnswer(first, AnswerStatus::right, 1.0);
    flow.didAnswer(first, AnswerStatus::wrong, 1.0);
    flow.didAnswer(kanaChoice("elsewhere", kanaA), AnswerStatus::wrong, 1.0);
    flow.didFinishImpression(first);
    scheduler.runPending();
    EXPECT_EQ(services.recorded.size(), 1u);
    EXPECT_EQ(view.shown, QStringList({"q0", "q1"}));
    EXPECT_EQ(flow.questions().size(), 10);
}

class WrongAnswerFollowUpTest : public SessionFlowFixture {
protected:
    // Puts the question under test ahead of a "next" question and answers it wrongly after 2.0 s.
    void runWith(MemoMode mode, const Question& question) {
        notFirstRun();
        flow.setMode(mode);
        services.numberQuestions = {question, kanaChoice("next", kanaA)};
        flow.setQuestions(services.numberQuestions);
        flow.begin();
        answer(AnswerStatus::wrong, 2.0);
    }
};

// A word tied to a known kana gets an impression page in hiragana, while the repeat keeps the
// original katakana target.
TEST_F(WrongAnswerFollowUpTest, WordOfAKnownKanaIsTaughtInHiragana) {
    runWith(MemoMode::practice, wordChoice("w", word(7, kanaI.index), LangKind::katakana));
    ASSERT_EQ(flow.questions().size(), 4);
    const Question& page = flow.questions()[1];
    EXPECT_EQ(page.category, QuestionCategory::word);
    EXPECT_EQ(page.targetKind, LangKind::hiragana);
    ASSERT_TRUE(page.data<KanaWord>());
    EXPECT_EQ(page.data<KanaWord>()->id, 7);
    EXPECT_EQ(flow.questions()[2].targetKind, LangKind::katakana);
}

// A word with no kana gets no follow-ups, so the session goes straight to "next".
TEST_F(WrongAnswerFollowUpTest, WordWithoutKanaInsertsNothing) {
    runWith(MemoMode::practice, wordChoice("w", word(7, std::nullopt)));
    EXPECT_EQ(flow.questions().size(), 2);
    EXPECT_EQ(view.shown.last(), "next");
}

// Kana id 99 matches no known kana, so nothing is inserted either.
TEST_F(WrongAnswerFollowUpTest, WordOfAnUnknownKanaInsertsNothing) {
    runWith(MemoMode::practice, wordChoice("w", word(7, 99)));
    EXPECT_EQ(flow.questions().size(), 2);
    EXPECT_EQ(view.shown.last(), "next");
}

// A wrong number answer is followed by a page for that same number. Number mode records nothing.
TEST_F(WrongAnswerFollowUpTest, NumberQuestionIsFollowedByItsOwnRow) {
    NumberData one;
    one.number = 1;
    one.hiragana = "いち";
    runWith(MemoMode::number, PracticeTestQuestions::numberChoice("n", one));
    ASSERT_EQ(flow.questions().size(), 4);
    EXPECT_EQ(flow.questions()[1].category, QuestionCategory::number);
    ASSERT_TRUE(flow.questions()[1].data<NumberData>());
    EXPECT_EQ(flow.questions()[1].data<NumberData>()->number, 1);
    EXPECT_TRUE(services.recorded.empty());
}

// With two kana statuses, begin reports two review records and shows the first screen without
// animation. The choice, the wrong word and its right repeat are recorded; the spelling is not.
// Only the right choice answers, at 1.0 and 4.0, are kept.
TEST_F(SessionFlowFixture, ReviewRecordsChoiceAnswersAndKeepsOnlyThem) {
    notFirstRun();
    flow.setMode(MemoMode::review);
    flow.setKanaStatus(QList<KanaStatus>(2));
    services.reviewQuestions = {kanaChoice("c", kanaA), spell("s", QuestionCategory::kana, kanaA),
                                wordChoice("w", word(7, kanaI.index))};
    flow.begin();
    EXPECT_EQ(services.reviewRecords, 2);
    EXPECT_FALSE(view.lastAnimated);
    answerRight(1.0);
    answerRight(2.0);
    answer(AnswerStatus::wrong, 3.0);
    readImpression();
    answerRight(4.0);

    ASSERT_EQ(services.recorded.size(), 3u);
    EXPECT_EQ(services.recorded[0].index, "c");
    EXPECT_EQ(services.recorded[1].index, "w");
    ASSERT_EQ(view.summeries.size(), 1u);
    EXPECT_EQ(view.summeries[0].mode(), MemoMode::review);
    EXPECT_FALSE(view.summeries[0].summery().lesson);
    QList<double> kept;
    for (const Question& question : flow.questionRespond())
        kept << *question.responseTime;
    EXPECT_EQ(kept, QList<double>({1.0, 4.0}));
}

// With no kana statuses set, a review shows no screen even though review questions exist.
TEST_F(SessionFlowFixture, ReviewWithoutItemsShowsNothing) {
    flow.setMode(MemoMode::review);
    services.reviewQuestions = {kanaChoice("c", kanaA)};
    flow.begin();
    EXPECT_TRUE(view.shown.isEmpty());
}

// In spell mode the first spelling and the right repeat are kept. The wrong spelling adds a
// follow-up pair, and nothing is recorded.
TEST_F(SessionFlowFixture, SpellingSessionKeepsRightSpellingsAndRecordsNothing) {
    notFirstRun();
    flow.setMode(MemoMode::spell);
    services.spellQuestions = {spell("s1", QuestionCategory::kana, kanaA), spell("s2", QuestionCategory::word, word(7, 2))};
    flow.begin();
    answerRight(2.5);
    answer(AnswerStatus::wrong, 3.0);
    ASSERT_EQ(flow.questions().size(), 4);
    readImpression();
    answerRight(1.5);
    EXPECT_TRUE(services.recorded.empty());
    ASSERT_EQ(flow.questionRespond().size(), 2);
    EXPECT_EQ(flow.questionRespond()[0].index, "s1");
    EXPECT_EQ(flow.questionRespond()[0].responseTime, 2.5);
    ASSERT_EQ(view.summeries.size(), 1u);
    EXPECT_EQ(view.summeries[0].mode(), MemoMode::spell);
}

// Practice mode keeps the choice but not the spelling, and records neither.
TEST_F(SessionFlowFixture, PracticeSessionKeepsChoicesButNotSpellings) {
    notFirstRun();
    flow.setMode(MemoMode::practice);
    flow.setQuestions({kanaChoice("c", kanaA), spell("s", QuestionCategory::kana, kanaA)});
    flow.begin();
    answerRight(1.0);
    answerRight(2.0);
    ASSERT_EQ(flow.questionRespond().size(), 1);
    EXPECT_EQ(flow.questionRespond()[0].index, "c");
    EXPECT_TRUE(services.recorded.empty());
}

// Number mode with no questions shows neither a screen nor a summary.
TEST_F(SessionFlowFixture, EmptyQuestionSetShowsNoScreen) {
    notFirstRun();
    flow.setMode(MemoMode::number);
    flow.begin();
    EXPECT_TRUE(view.shown.isEmpty());
    EXPECT_TRUE(view.summeries.empty());
}

// A learning session begun without a lesson after the first run shows nothing.
TEST_F(SessionFlowFixture, LearningWithoutLessonOnALaterRunShowsNothing) {
    notFirstRun();
    flow.begin();
    EXPECT_TRUE(view.shown.isEmpty());
}

class FirstRunTest : public SessionFlowFixture {
protected:
    // The first-run flag is left set, so the baseline round of an intro card and three choices
    // comes before the two-question lesson.
    void SetUp() override {
        services.baselineRound = {introCard("intro"), introChoice("b1", "May", "meɪ"), introChoice("b2", "be", "bi"),
                                  introChoice("b3", "love", "lʌv")};
        services.lessonQuestions = kanaChoices(2, kanaA);
        flow.setLesson(KanaPresent{LangKind::hiragana, kanaA});
        flow.begin();
        scheduler.runPending();
    }

    // The card is answered at 0 s and the choices at 1, 2 and 9 s, with chosen statuses for the
    // last two.
    void answerBaseline(AnswerStatus second, AnswerStatus third) {
        answerRight(0.0);
        answerRight(1.0);
        answer(second, 2.0);
        answer(third, 9.0);
    }
};

TEST_F(FirstRunTest, BaselineRoundComesFirstUnderItsOwnTitle) {
    EXPECT_TRUE(flow.isBaselineRound());
    EXPECT_EQ(view.labels, QStringList({"Baseline test", "Native-language baseline"}));
    EXPECT_EQ(view.shown, QStringList({"intro"}));
    EXPECT_TRUE(services.lessonKanas.isEmpty());
}

// The stored baseline 1.5 averages only the right choices (1.0 and 2.0); the wrong 9.0 s answer is
// left out. Closing this summary without finishing starts the lesson animated, resets progress and
// labels, and keeps nothing from the baseline. The lesson's end does not overwrite the baseline.
TEST_F(FirstRunTest, BaselineSummaryStoresTheAverageAndStartsTheLessonInTheSameSession) {
    answerBaseline(AnswerStatus::right, AnswerStatus::wrong);

    EXPECT_EQ(storedBaseline(), 1.5);
    EXPECT_FALSE(firstRunFlagSet());
    ASSERT_EQ(view.summeries.size(), 1u);
    const MemoSummeryModel& baseline = view.summeries[0];
    EXPECT_EQ(baseline.mode(), MemoMode::intro);
    EXPECT_FALSE(baseline.finishes());
    EXPECT_EQ(baseline.summery().questions.size(), 2);
    EXPECT_EQ(flow.questions().size(), 4);  // nothing inserted after the wrong baseline answer

    flow.didCloseSummery(false);
    scheduler.runPending();
    EXPECT_EQ(view.dismissals, 0);
    EXPECT_EQ(view.shown.last(), "q0");
    EXPECT_TRUE(view.lastAnimated);
    EXPECT_EQ(view.progressValues.back(), 0.0);
    EXPECT_EQ(view.labels, QStringList({"Learning", "Learning the あ row"}));
    EXPECT_TRUE(flow.questionRespond().isEmpty());

    answerRight(4.0);
    answerRight(4.0);
    ASSERT_EQ(view.summeries.size(), 2u);
    EXPECT_EQ(view.summeries[1].mode(), MemoMode::learning);
    EXPECT_EQ(storedBaseline(), 1.5);
    flow.didCloseSummery(true);
    EXPECT_EQ(view.dismissals, 1);
}

// The intro card's answer is neither recorded nor kept.
TEST_F(FirstRunTest, IntroCardIsNeitherRecordedNorKept) {
    answerRight(0.0);
    EXPECT_TRUE(services.recorded.empty());
    EXPECT_TRUE(flow.questionRespond().isEmpty());
}

TEST_F(SessionFlowFixture, BaselineRoundAllWrongLeavesTheFlagSet) {
    services.baselineRound = {introCard("intro"), introChoice("b1", "May", "meɪ")};
    services.lessonQuestions = kanaChoices(1, kanaA);
    flow.setLesson(KanaPresent{LangKind::hiragana, kanaA});
    flow.begin();
    answerRight(0.0);
    answer(AnswerStatus::wrong, 1.0);
    EXPECT_FALSE(storedBaseline());
    EXPECT_TRUE(firstRunFlagSet());
    ASSERT_EQ(view.summeries.size(), 1u);
    EXPECT_EQ(view.summeries[0].mode(), MemoMode::intro);

    // The lesson that follows still ends while the flag is set: its own
    // average stands in as the baseline until the round is taken again, but
    // the lesson is not graded against it: it met its kana once, and marks
    // none of them learned.
    flow.didCloseSummery(false);
    // The lesson's only answer, at 3.0 s, becomes the stored baseline, yet its row is graded
    // fading and no kana is marked learned.
    answerRight(3.0);
    EXPECT_EQ(storedBaseline(), 3.0);
    EXPECT_TRUE(firstRunFlagSet());
    const MemoSummeryModel& lesson = view.summeries.back();
    EXPECT_EQ(lesson.mode(), MemoMode::learning);
    EXPECT_TRUE(lesson.learnedKanas().isEmpty());
    ASSERT_EQ(lesson.rows().size(), 1);
    EXPECT_EQ(lesson.rows()[0].status, TestStatus::fading);
    EXPECT_FALSE(kanaA.isHiraganaLearned());
}

// Any session ending on a first run grades against the baseline that was
// there before it, not the average it stores.
TEST_F(SessionFlowFixture, ASessionEndingOnAFirstRunIsGradedAgainstTheEarlierBaseline) {
    // The earlier baseline is 1.0. A review answered at 5.0 s while the first-run flag is set
    // stores 5.0, yet grades the row as fading against 1.0.
    standardDefaults().setDouble(UserDefaultsKeys::motherLanguageResponseTime, 1.0);
    flow.setMode(MemoMode::review);
    flow.setKanaStatus(QList<KanaStatus>(1));
    services.reviewQuestions = {kanaChoice("c1", kanaA)};
    flow.begin();
    answerRight(5.0);
    EXPECT_EQ(storedBaseline(), 5.0);
    ASSERT_EQ(view.summeries.size(), 1u);
    EXPECT_EQ(view.summeries[0].rows()[0].status, TestStatus::fading);
    EXPECT_TRUE(view.summeries[0].learnedKanas().isEmpty());
}

// Without an earlier baseline, the review's average (2.0 + 3.0) / 2 = 2.5 is stored, and the
// first-run flag stays set.
TEST_F(SessionFlowFixture, AnySessionEndingOnAFirstRunStoresItsAverageAndKeepsTheFlag) {
    flow.setMode(MemoMode::review);
    flow.setKanaStatus(QList<KanaStatus>(1));
    services.reviewQuestions = {kanaChoice("c1", kanaA), kanaChoice("c2", kanaA)};
    flow.begin();
    answerRight(2.0);
    answerRight(3.0);
    EXPECT_EQ(storedBaseline(), 2.5);
    EXPECT_TRUE(firstRunFlagSet());
    EXPECT_EQ(view.summeries[0].mode(), MemoMode::review);
}

// A summary close before the session has begun is ignored, and two closes after the summary still
// dismiss only once.
TEST_F(SessionFlowFixture, SummaryCanBeConfirmedOnce) {
    notFirstRun();
    flow.setMode(MemoMode::practice);
    flow.setQuestions({kanaChoice("c", kanaA)});
    flow.didCloseSummery(true);
    EXPECT_EQ(view.dismissals, 0);
    flow.begin();
    answerRight();
    flow.didCloseSummery(true);
    flow.didCloseSummery(true);
    EXPECT_EQ(view.dismissals, 1);
}

}  // namespace
