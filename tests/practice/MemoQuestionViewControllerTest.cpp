/*
 * Tests the base question screen's timing and reporting rules with a manual clock and scheduler. A
 * delegate records both answers and finished impressions, and a subclass exposes the protected
 * report methods. The begin time is taken when the screen appears in a navigation controller. A
 * report is delivered after its own delay, and at most once per question, which counts an answer
 * and a finished impression together. Setting a new question allows one more report, and deleting
 * the screen cancels a report still waiting.
 */
#include "MemoQuestionViewController.h"
#include "MemoImpressionViewDelegate.h"
#include "PracticeTestQuestions.h"
#include "QuestionDelegate.h"

#include <ManualScheduler.h>
#include <NavigationController.h>
#include <ScopedScheduler.h>

#include <QPointer>
#include <gtest/gtest.h>

namespace {

struct Report {
    QString index;
    AnswerStatus status;
    double responseTime;
};

class RecordingDelegate : public QuestionDelegate, public MemoImpressionViewDelegate {
public:
    void didAnswer(const Question& question, AnswerStatus status, double responseTime) override {
        answers.push_back({question.index, status, responseTime});
    }
    void didFinishImpression(const Question& question) override { impressions << question.index; }

    std::vector<Report> answers;
    QStringList impressions;
};

// Exposes the report helpers the real screens call from their actions.
class AnsweringScreen : public MemoQuestionViewController {
public:
    using MemoQuestionViewController::MemoQuestionViewController;
    using MemoQuestionViewController::reportAnswer;
    using MemoQuestionViewController::reportImpressionFinished;
};

class MemoQuestionViewControllerTest : public ::testing::Test {
protected:
    // The screen is held through a QPointer. Tests that delete it explicitly leave the pointer
    // null afterwards.
    void SetUp() override {
        screen = new AnsweringScreen(clock);
        screen->setDelegate(&delegate);
        screen->setImpressionDelegate(&delegate);
        screen->setQuestion(PracticeTestQuestions::kanaChoice("q1", PracticeTestQuestions::kana(1, "a", "あ", "ア")));
    }

    void appear() {
        navigation = std::make_unique<vl::NavigationController>();
        navigation->resize(400, 300);
        navigation->show();
        navigation->pushViewController(screen, false);
    }

    vl::ManualClock clock;
    vl::ManualScheduler scheduler{&clock};
    vl::ScopedScheduler scope{scheduler};
    RecordingDelegate delegate;
    std::unique_ptr<vl::NavigationController> navigation;
    QPointer<AnsweringScreen> screen;
};

// The clock reads 7.0 before the screen appears. Until then there is no begin time and the elapsed
// time reads 0; afterwards it follows the clock.
TEST_F(MemoQuestionViewControllerTest, BeginTimeIsTakenWhenTheScreenAppears) {
    clock.advance(7.0);
    EXPECT_FALSE(screen->questionBeginTime());
    EXPECT_EQ(screen->elapsedSinceBegin(), 0.0);
    appear();
    ASSERT_TRUE(screen->questionBeginTime());
    EXPECT_EQ(*screen->questionBeginTime(), 7.0);
    clock.advance(1.25);
    EXPECT_DOUBLE_EQ(screen->elapsedSinceBegin(), 1.25);
    delete screen;
}

// The first report is accepted. A second answer and an impression are both refused. Delivery
// happens exactly at the 0.5 s delay, not at 0.49 s, and never again.
TEST_F(MemoQuestionViewControllerTest, AnswerGoesOutAfterItsDelayAndOnlyOnce) {
    appear();
    EXPECT_TRUE(screen->reportAnswer(AnswerStatus::wrong, 1.5, 0.5));
    EXPECT_FALSE(screen->reportAnswer(AnswerStatus::right, 1.6, 0.5));
    EXPECT_FALSE(screen->reportImpressionFinished());
    scheduler.advance(0.49);
    EXPECT_TRUE(delegate.answers.empty());
    scheduler.advance(0.01);
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].index, "q1");
    EXPECT_EQ(delegate.answers[0].status, AnswerStatus::wrong);
    EXPECT_EQ(delegate.answers[0].responseTime, 1.5);
    scheduler.advance(1.0);
    EXPECT_EQ(delegate.answers.size(), 1u);
}

// The impression for q1 goes out at once. Setting q2 clears the reported state, and an answer with
// a zero delay is delivered immediately.
TEST_F(MemoQuestionViewControllerTest, ANewQuestionMayBeReportedOnAgain) {
    EXPECT_TRUE(screen->reportImpressionFinished());
    screen->setQuestion(PracticeTestQuestions::introCard("q2"));
    EXPECT_FALSE(screen->hasReported());
    EXPECT_TRUE(screen->reportAnswer(AnswerStatus::right, 0.0, 0.0));
    EXPECT_EQ(delegate.impressions, QStringList({"q1"}));
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].index, "q2");
    delete screen;
}

// Deleting the screen within the 0.3 s delay means the delegate never hears of the answer.
TEST_F(MemoQuestionViewControllerTest, PendingReportIsDroppedWithTheScreen) {
    screen->reportAnswer(AnswerStatus::right, 2.0, 0.3);
    delete screen;
    scheduler.advance(1.0);
    EXPECT_TRUE(delegate.answers.empty());
}

// Without a question, reportAnswer refuses and nothing is delivered.
TEST_F(MemoQuestionViewControllerTest, ScreenWithoutQuestionReportsNothing) {
    screen->setQuestion(std::nullopt);
    EXPECT_FALSE(screen->reportAnswer(AnswerStatus::right, 2.0, 0.0));
    EXPECT_TRUE(delegate.answers.empty());
    delete screen;
}

}  // namespace
