/*
 * Drives whole practice sessions through the session controller in a real window, with fake
 * services, a recording console and a factory that builds stub question screens. One manual clock
 * moves with the manual scheduler, so scheduler.advance both runs queued work and lets time pass.
 * A stub screen answers by reporting its elapsed time since it began, with a 0.5 s delay. Tests
 * open a session the way the home screen does, answer the top stub, advance past transitions, then
 * inspect the summary, the recorded answers, the background jobs and whether the window still
 * presents anything.
 */
#include "FakeSessionServices.h"
#include "MemoControlViewController.h"
#include "MemoQuestionScreenFactory.h"
#include "MemoQuestionViewController.h"
#include "MemoSummeryViewController.h"
#include "PracticeTestQuestions.h"
#include "RecordingConsole.h"
#include "SummeryCell.h"
#include "SummeryFooterView.h"
#include "TemporarySettings.h"

#include "QtPrinters.h"

#include <Appearance.h>
#include <ManualScheduler.h>
#include <ScopedScheduler.h>
#include <Strings.h>
#include <UserDefaults.h>
#include <UserDefaultsKeys.h>
#include <ImageButton.h>
#include <VLButton.h>
#include <VLNavigationController.h>
#include <VLProgressView.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using PracticeTestQuestions::kanaChoice;

namespace {

class TestQuestionScreen : public MemoQuestionViewController {
public:
    TestQuestionScreen(MemoQuestionScreenKind kind, vl::Clock& clock) : MemoQuestionViewController(clock), kind(kind) {}
    void answer(AnswerStatus status) { reportAnswer(status, elapsedSinceBegin(), 0.5); }
    void finishReading() { reportImpressionFinished(); }

    // The screen kind the session asked the factory for.
    MemoQuestionScreenKind kind;
};

class TestScreens : public MemoQuestionScreenFactory {
public:
    explicit TestScreens(vl::Clock& clock) : m_clock(clock) {}
    // Each built screen is kept through a QPointer, so made counts every screen the session
    // requested, and entries read null once Qt deletes the screen.
    MemoQuestionViewController* makeScreen(MemoQuestionScreenKind kind) override {
        auto* screen = new TestQuestionScreen(kind, m_clock);
        made << screen;
        return screen;
    }
    QList<QPointer<TestQuestionScreen>> made;

private:
    vl::Clock& m_clock;
};

class MemoControlViewControllerTest : public ::testing::Test {
protected:
    // Sets an English string table, a light appearance and a cleared first-run flag, so a session
    // starts with its lesson rather than the baseline round. The destructor lifts the global
    // overrides so that later tests start clean.
    MemoControlViewControllerTest() {
        vl::Strings::setTableForTesting("en");
        vl::Appearance::setDarkForTesting(false);
        settings.suite().setBool(UserDefaultsKeys::firstTimeTraining, false);
        window.resize(900, 800);
        window.show();
    }
    ~MemoControlViewControllerTest() override {
        vl::Strings::setTableForTesting(QString());
        vl::Appearance::setDarkForTesting(std::nullopt);
    }

    // Opens a session the way the home screen does: modally, full screen,
    // as the root of a navigation controller.
    MemoControlViewController* open(MemoMode mode) {
        session = new MemoControlViewController(services, screens, console);
        session->setMode(mode);
        session->setLesson(KanaPresent{LangKind::hiragana, kanaA});
        window.present(new VLNavigationController(session), false);
        // Runs the queued start-up work, such as pushing the first question, before the test
        // looks.
        scheduler.runPending();
        return session;
    }

    // The most recently built screen, or null when none was built or it has been deleted.
    TestQuestionScreen* top() const { return screens.made.isEmpty() ? nullptr : screens.made.last().data(); }
    // Waits `seconds` (the clock moves with the scheduler), then answers.
    void answerTop(AnswerStatus status, double seconds) {
        scheduler.advance(seconds);
        top()->answer(status);
        // The extra 0.5 s covers the stub's report delay, so the answer has reached the session
        // when this returns.
        scheduler.advance(0.5);
    }

    KanaData kanaA = PracticeTestQuestions::kana(1, "a", "あ", "ア", "0", "0");
    TemporarySettings settings;
    vl::ManualClock clock;
    // Members initialise in declaration order: the clock before the scheduler that drives it, and
    // the scheduler before the scope that makes it current for the code under test.
    vl::ManualScheduler scheduler{&clock};
    vl::ScopedScheduler scope{scheduler};
    RecordingConsole console;
    FakeSessionServices services;
    TestScreens screens{clock};
    vl::Screen window;
    QPointer<MemoControlViewController> session;
};

// In light learning mode the session and its first choice screen are green. Both have a background
// image, the navigation bar is hidden, progress starts at 0 and q0 is the top of the inner
// navigation stack.
TEST_F(MemoControlViewControllerTest, LessonShowsItsFirstQuestionInTheSessionTheme) {
    services.kanas = {kanaA};
    services.lessonQuestions = {kanaChoice("q0", kanaA), kanaChoice("q1", kanaA)};
    open(MemoMode::learning);

    EXPECT_EQ(session->style(), VLStyle::green);
    EXPECT_FALSE(session->bgImageView()->image().isNull());
    EXPECT_TRUE(session->navigationController()->isNavigationBarHidden());
    EXPECT_EQ(session->titleLabel()->text(), "Learning");
    EXPECT_EQ(session->subTitleLabel()->text(), "Learning the あ row");
    EXPECT_EQ(session->progressView()->progress(), 0.0);
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->kind, MemoQuestionScreenKind::choice);
    EXPECT_EQ(top()->question()->index, "q0");
    EXPECT_EQ(top()->style(), VLStyle::green);
    EXPECT_EQ(top()->mode(), MemoMode::learning);
    EXPECT_FALSE(top()->bgImageView()->image().isNull());
    EXPECT_EQ(session->questNavigationController()->topViewController(), top());
    EXPECT_TRUE(top()->isVisible());
    EXPECT_TRUE(session->backButton()->isVisible());
}

// q0 is answered at 1.5 s and records 1.5. q1 waits 2.0 s but began only after its 0.3 s slide, so
// it records 1.7. The average is (1.5 + 1.7) / 2 = 1.6. Done is clicked twice, yet sync and
// completion run once, and only after the dismissal transition.
TEST_F(MemoControlViewControllerTest, AnswersRunThroughToTheSummaryAndDoneClosesTheSession) {
    services.kanas = {kanaA};
    services.lessonQuestions = {kanaChoice("q0", kanaA), kanaChoice("q1", kanaA)};
    open(MemoMode::learning);

    answerTop(AnswerStatus::right, 1.5);
    EXPECT_EQ(top()->question()->index, "q1");
    EXPECT_EQ(session->progressView()->progress(), 0.5);
    // The second screen slid in for 0.3 s before its time started.
    answerTop(AnswerStatus::right, 2.0);
    scheduler.advance(vl::Screen::transitionSeconds);

    auto* summary = qobject_cast<MemoSummeryViewController*>(session->questNavigationController()->topViewController());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->style(), VLStyle::green);
    EXPECT_EQ(summary->mode(), MemoMode::learning);
    ASSERT_EQ(summary->cells().size(), 2);
    EXPECT_EQ(summary->cells()[0]->responseTimeLabel()->text(), "1.50s");
    EXPECT_DOUBLE_EQ(summary->averageResponseTime(), 1.6);
    ASSERT_EQ(services.recorded.size(), 2u);
    EXPECT_DOUBLE_EQ(services.recorded[0].responseTime, 1.5);
    EXPECT_DOUBLE_EQ(services.recorded[1].responseTime, 1.7);

    QTest::mouseClick(summary->footer()->confirmButton(), Qt::LeftButton);
    QTest::mouseClick(summary->footer()->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(services.jobs.isEmpty());
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(services.jobs, QStringList({"sync", "completion"}));
    EXPECT_EQ(window.presentedScreen(), nullptr);
}

// With the first-run flag set, the baseline round comes first. The intro card answered at 4.0 s
// does not count. The two choices each lose the push transition t, so the stored average is ((1 −
// t) + (3 − t)) / 2 = 2 − t. Confirming the baseline summary starts the lesson in the same
// session, keeps that summary in the stack beneath q0 and runs no jobs; only the lesson's summary
// closes the session.
TEST_F(MemoControlViewControllerTest, FirstRunGoesFromTheBaselineSummaryIntoTheLessonInTheSameSession) {
    settings.suite().setBool(UserDefaultsKeys::firstTimeTraining, true);
    services.kanas = {kanaA};
    services.baselineRound = {PracticeTestQuestions::introCard("intro"),
                              PracticeTestQuestions::introChoice("b1", "May", "meɪ"),
                              PracticeTestQuestions::introChoice("b2", "be", "bi")};
    services.lessonQuestions = {kanaChoice("q0", kanaA)};
    open(MemoMode::learning);
    EXPECT_EQ(session->titleLabel()->text(), "Baseline test");
    EXPECT_EQ(session->subTitleLabel()->text(), "Native-language baseline");
    EXPECT_EQ(top()->kind, MemoQuestionScreenKind::intro);

    answerTop(AnswerStatus::right, 4.0);
    answerTop(AnswerStatus::right, 1.0);
    answerTop(AnswerStatus::right, 3.0);
    scheduler.advance(vl::Screen::transitionSeconds);
    auto* baseline = qobject_cast<MemoSummeryViewController*>(session->questNavigationController()->topViewController());
    ASSERT_TRUE(baseline);
    EXPECT_EQ(baseline->mode(), MemoMode::intro);
    // Each choice slid in for the push before its time started.
    EXPECT_DOUBLE_EQ(*motherLanguageResponseTime(), 2.0 - vl::Screen::transitionSeconds);
    EXPECT_FALSE(isFirstTimeTraining());
    EXPECT_TRUE(services.lessonKanas.isEmpty());

    QTest::mouseClick(baseline->footer()->confirmButton(), Qt::LeftButton);
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_TRUE(window.presentedScreen());
    EXPECT_TRUE(services.jobs.isEmpty());
    ASSERT_EQ(top()->question()->index, "q0");
    EXPECT_EQ(session->questNavigationController()->topViewController(), top());
    EXPECT_TRUE(session->questNavigationController()->viewControllers().contains(baseline));
    EXPECT_EQ(session->progressView()->progress(), 0.0);
    EXPECT_EQ(session->titleLabel()->text(), "Learning");
    EXPECT_EQ(session->subTitleLabel()->text(), "Learning the あ row");

    answerTop(AnswerStatus::right, 1.0);
    scheduler.advance(vl::Screen::transitionSeconds);
    auto* lesson = qobject_cast<MemoSummeryViewController*>(session->questNavigationController()->topViewController());
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->mode(), MemoMode::learning);
    EXPECT_EQ(lesson->cells().size(), 1);
    QTest::mouseClick(lesson->footer()->confirmButton(), Qt::LeftButton);
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(services.jobs, QStringList({"sync", "completion"}));
    EXPECT_EQ(window.presentedScreen(), nullptr);
}

// The learner answers and closes 0.15 s later, before the answer's delay:
// the answer is recorded once, and no further screen follows.
TEST_F(MemoControlViewControllerTest, CloseButtonEndsTheSessionEarlyAndKeepsTheAnswerOnItsWay) {
    // q0 is answered normally. q1 is answered, and the session is closed 0.15 s later while that
    // report is still inside its 0.5 s delay.
    services.lessonQuestions = {kanaChoice("q0", kanaA), kanaChoice("q1", kanaA), kanaChoice("q2", kanaA)};
    open(MemoMode::learning);
    answerTop(AnswerStatus::right, 1.0);
    scheduler.advance(1.0);
    top()->answer(AnswerStatus::right);
    scheduler.advance(0.15);

    QTest::mouseClick(session->backButton(), Qt::LeftButton);
    QTest::mouseClick(session->backButton(), Qt::LeftButton);
    // q1's pending answer is recorded as the session closes, before the dismissal transition, even
    // though the close button was clicked twice.
    ASSERT_EQ(services.recorded.size(), 2u);
    EXPECT_EQ(services.recorded[1].index, "q1");
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(services.jobs, QStringList({"sync", "completion"}));
    EXPECT_EQ(services.recorded.size(), 2u);
    // No third screen was built, and after the deferred deletes the session object is gone and the
    // console shows its teardown line.
    EXPECT_EQ(screens.made.size(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(session.isNull());
    EXPECT_TRUE(console.printed.contains("all memo objects deinit"));
}

// The static theme maps review to gray, calender to blue and number to yellow in light appearance,
// any mode to dark in dark appearance, and intro to no theme. A number session in dark appearance
// then passes dark to its screen.
TEST_F(MemoControlViewControllerTest, ThemeFollowsTheModeAndTheAppearance) {
    EXPECT_EQ(MemoControlViewController::theme(MemoMode::review, false), VLStyle::gray);
    EXPECT_EQ(MemoControlViewController::theme(MemoMode::calender, false), VLStyle::blue);
    EXPECT_EQ(MemoControlViewController::theme(MemoMode::number, false), VLStyle::yellow);
    EXPECT_EQ(MemoControlViewController::theme(MemoMode::spell, true), VLStyle::dark);
    EXPECT_EQ(MemoControlViewController::theme(MemoMode::intro, true), std::nullopt);

    vl::Appearance::setDarkForTesting(true);
    services.numberQuestions = {kanaChoice("n", kanaA)};
    open(MemoMode::number);
    EXPECT_EQ(session->style(), VLStyle::dark);
    EXPECT_EQ(session->subTitleLabel()->text(), "Read numbers in Japanese");
    EXPECT_EQ(top()->style(), VLStyle::dark);
}

// Review questions are available, but with no kana statuses set the session gets no style and
// builds no screen.
TEST_F(MemoControlViewControllerTest, ReviewWithoutItemsHasNoThemeAndNoQuestion) {
    services.reviewQuestions = {kanaChoice("r", kanaA)};
    open(MemoMode::review);
    EXPECT_FALSE(session->style());
    EXPECT_FALSE(top());
}

}  // namespace
