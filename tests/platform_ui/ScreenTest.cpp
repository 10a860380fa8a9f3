/*
 * Exercises Screen life-cycle calls, stack navigation and modal presentation through
 * RecordingScreen logs. Time comes from a manual scheduler, so animated transitions finish only
 * when the test advances it. Each fixture shows its widget in SetUp and then clears the log, so
 * every expectation starts from the call under test. Screens that are popped, replaced or
 * dismissed are checked for deletion with QPointer once posted deferred deletes have been flushed.
 * The last test keeps a presentation below its window's menu bar.
 */
#include "QtPrinters.h"
#include "RecordingScreen.h"

#include "ManualScheduler.h"
#include "NavigationBar.h"
#include "NavigationController.h"
#include "NavigationItem.h"
#include "BarButton.h"
#include "ScopedScheduler.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

void flushDeletes() {
    // Delivers only pending deleteLater requests, so screens released by the controller are gone
    // before the QPointer checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ScreenTest : public ::testing::Test {
protected:
    vl::ManualScheduler scheduler;
    // Declared after the scheduler, so the scope is built after it and torn down before it.
    vl::ScopedScheduler scope{scheduler};
    QStringList log;
};

TEST_F(ScreenTest, ScreenOfItsOwnLoadsOnceAndFollowsItsWidget) {
    RecordingScreen screen("A", &log);
    screen.resize(400, 300);
    screen.show();
    screen.hide();
    screen.show();
    // Loading happens only on the first show; hiding and showing again repeat just the disappear
    // and appear pairs.
    EXPECT_EQ(log, QStringList({"A.load", "A.willAppear", "A.didAppear", "A.willDisappear", "A.didDisappear",
                                "A.willAppear", "A.didAppear"}));
}

class NavigationTest : public ScreenTest {
protected:
    void SetUp() override {
        root = new RecordingScreen("A", &log);
        root->setTitle("Home");
        // The controller starts with root as its only screen. The test never deletes root: the
        // replacement test expects it to be deleted once the stack leaves it out.
        navigation = std::make_unique<vl::NavigationController>(root);
        navigation->resize(600, 500);
        navigation->show();
        log.clear();
    }

    std::unique_ptr<vl::NavigationController> navigation;
    RecordingScreen* root = nullptr;
};

TEST_F(NavigationTest, PushShowsTheNewTopAndOrdersAppearance) {
    auto* second = new RecordingScreen("B", &log);
    navigation->pushViewController(second, false);
    // The new screen loads first, then both will-calls come before both did-calls, with the
    // outgoing screen first in each pair.
    EXPECT_EQ(log, QStringList({"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    EXPECT_EQ(navigation->viewControllers(), QList<vl::Screen*>({root, second}));
    EXPECT_EQ(second->navigationController(), navigation.get());
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(second->size(), root->size());
}

TEST_F(NavigationTest, AnimatedPopEndsAfterTheTransitionAndDeletesThePoppedScreen) {
    QPointer<RecordingScreen> second = new RecordingScreen("B", &log);
    navigation->pushViewController(second, false);
    log.clear();

    navigation->popViewController(true);
    // An animated pop makes root the top at once but sends only the will-calls; the did-calls wait
    // for the scheduler.
    EXPECT_EQ(log, QStringList({"B.willDisappear", "A.willAppear"}));
    EXPECT_EQ(navigation->topViewController(), root);
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(log, QStringList({"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    flushDeletes();
    EXPECT_TRUE(second.isNull());
}

TEST_F(NavigationTest, ReplacingTheStackReleasesEveryScreenLeftOut) {
    QPointer<RecordingScreen> second = new RecordingScreen("B", &log);
    navigation->pushViewController(second, false);
    QPointer<RecordingScreen> keptRoot = root;
    log.clear();

    auto* third = new RecordingScreen("C", &log);
    // Replacing the stack with {third} drops both root and B. Only B, the screen on show, receives
    // disappear calls, and both are deleted.
    navigation->setViewControllers({third}, false);
    EXPECT_EQ(log, QStringList({"C.load", "B.willDisappear", "C.willAppear", "B.didDisappear", "C.didAppear"}));
    flushDeletes();
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(keptRoot.isNull());
    EXPECT_EQ(navigation->viewControllers(), QList<vl::Screen*>({third}));

    navigation->setViewControllers({}, false);
    EXPECT_EQ(navigation->topViewController(), nullptr);
    // mid(5) skips the five entries from the replacement, so emptying the stack reports only C
    // leaving.
    EXPECT_EQ(log.mid(5), QStringList({"C.willDisappear", "C.didDisappear"}));
}

TEST_F(NavigationTest, PushWhileOffScreenWaitsForTheControllerToAppear) {
    navigation->hide();
    log.clear();
    // While the controller is hidden, a push only loads B; its appear calls wait until the
    // controller is shown.
    navigation->pushViewController(new RecordingScreen("B", &log), false);
    EXPECT_EQ(log, QStringList({"B.load"}));
    navigation->show();
    EXPECT_EQ(log, QStringList({"B.load", "B.willAppear", "B.didAppear"}));
}

TEST_F(NavigationTest, BarShowsTopTitleAndBackButtonThatPops) {
    vl::NavigationBar* bar = navigation->navigationBar();
    EXPECT_EQ(bar->displayedTitle(), "Home");
    EXPECT_FALSE(bar->backButton()->isVisibleTo(bar));

    auto* second = new RecordingScreen("B", &log);
    second->setTitle("Detail");
    auto* action = new vl::BarButton("Edit");
    second->navigationItem().setRightBarButtonItem(action);
    navigation->pushViewController(second, false);
    EXPECT_EQ(bar->displayedTitle(), "Detail");
    EXPECT_TRUE(bar->backButton()->isVisibleTo(bar));
    EXPECT_TRUE(action->isVisibleTo(bar));
    EXPECT_EQ(action->effectiveTintColor(), bar->tintColor());

    // The back button starts a timed pop, which completes only after the scheduler advances.
    bar->backButton()->click();
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_EQ(bar->displayedTitle(), "Home");
    // The right button belongs to the popped screen's item, so it is no longer shown.
    EXPECT_FALSE(action->isVisible());

    navigation->setNavigationBarHidden(true);
    EXPECT_FALSE(bar->isVisibleTo(navigation.get()));
}

class PresentationTest : public ScreenTest {
protected:
    void SetUp() override {
        window = std::make_unique<RecordingScreen>("R", &log);
        window->resize(800, 600);
        window->show();
        log.clear();
    }

    std::unique_ptr<RecordingScreen> window;
};

TEST_F(PresentationTest, PresentCoversTheWindowAndCompletesAfterTheTransition) {
    auto* presented = new RecordingScreen("P", &log);
    int completions = 0;
    window->present(presented, true, [&] { ++completions; });
    EXPECT_EQ(log, QStringList({"P.load", "R.willDisappear", "P.willAppear"}));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(window->presentedScreen(), presented);
    EXPECT_EQ(presented->presentingScreen(), window.get());

    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(log.mid(3), QStringList({"R.didDisappear", "P.didAppear"}));
    EXPECT_EQ(completions, 1);
    // The presented screen fills the presenting screen's rectangle and follows later resizes.
    EXPECT_EQ(presented->geometry(), window->rect());
    window->resize(900, 700);
    EXPECT_EQ(presented->geometry(), window->rect());
}

TEST_F(PresentationTest, DismissFromInsideRunsCompletionAfterThePresentationIsGone) {
    auto* inner = new RecordingScreen("I", &log);
    QPointer<vl::NavigationController> navigation = new vl::NavigationController(inner);
    window->present(navigation, false);
    // runPending runs queued steps without advancing time, which finishes the unanimated
    // presentation.
    scheduler.runPending();
    log.clear();

    bool completed = false;
    // Dismissing from the inner screen removes the whole presented controller. When the completion
    // runs, the controller must be cleared and hidden but not yet deleted, and the window must
    // have appeared again.
    inner->dismiss(true, [&] {
        completed = true;
        EXPECT_EQ(window->presentedScreen(), nullptr);
        EXPECT_FALSE(navigation.isNull());
        EXPECT_FALSE(navigation->isVisible());
        EXPECT_EQ(window->appearanceState(), vl::Screen::AppearanceState::appeared);
    });
    EXPECT_EQ(log, QStringList({"I.willDisappear", "R.willAppear"}));
    // The completion must not run 0.01 before the full transition, only when it ends.
    scheduler.advance(vl::Screen::transitionSeconds - 0.01);
    EXPECT_FALSE(completed);
    scheduler.advance(0.01);
    EXPECT_TRUE(completed);
    EXPECT_EQ(log.mid(2), QStringList({"I.didDisappear", "R.didAppear"}));
    flushDeletes();
    EXPECT_TRUE(navigation.isNull());
}

TEST_F(PresentationTest, DismissingTheLowerOfTwoPresentationsRemovesBoth) {
    auto* first = new RecordingScreen("P1", &log);
    QPointer<RecordingScreen> second = new RecordingScreen("P2", &log);
    window->present(first, false);
    first->present(second, false);
    scheduler.runPending();
    log.clear();

    // Dismissing from the window removes P1 and the P2 stacked on it.
    window->dismiss(false);
    scheduler.runPending();
    flushDeletes();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(window->presentedScreen(), nullptr);
    EXPECT_EQ(window->appearanceState(), vl::Screen::AppearanceState::appeared);
    EXPECT_TRUE(log.contains("P2.didDisappear"));
}

TEST_F(PresentationTest, DismissWithNothingPresentedStillCompletes) {
    bool completed = false;
    // Even with nothing presented, the completion runs once pending steps are run.
    window->dismiss(true, [&] { completed = true; });
    scheduler.runPending();
    EXPECT_TRUE(completed);
}

// A session or the handwriting screen lies over the content area; the menu
// bar above it stays uncovered and takes clicks, also while sliding in and
// after the window grows.
TEST_F(ScreenTest, APresentationLeavesTheMenuBarOfItsWindowInReach) {
    QMainWindow window;
    window.menuBar()->addMenu("Velmoranth")->addAction("Quit Velmoranth");
    auto* root = new RecordingScreen("R", &log);
    window.setCentralWidget(root);
    window.resize(1024, 640);
    window.show();
    // menuBottom is the last pixel row of the menu bar, and the presentation is expected to start
    // one row below it.
    const int menuBottom = window.menuBar()->geometry().bottom();
    ASSERT_GT(menuBottom, 0);

    auto* presented = new RecordingScreen("P", &log);
    root->present(presented, true);
    scheduler.advance(vl::Screen::transitionSeconds / 2);
    // Halfway through the slide, the presented screen is already below the menu bar.
    EXPECT_GT(presented->y(), menuBottom);
    scheduler.advance(vl::Screen::transitionSeconds);
    // For a window 640 high, the presentation spans the full width and 640 − menuBottom − 1 rows
    // from menuBottom + 1.
    EXPECT_EQ(presented->geometry(), QRect(0, menuBottom + 1, 1024, 640 - menuBottom - 1));
    // childAt at the menu bar's centre must still find the bar, so nothing covers it and clicks
    // reach it.
    EXPECT_EQ(window.childAt(window.menuBar()->geometry().center()), window.menuBar());
    window.resize(1366, 768);
    EXPECT_EQ(presented->geometry(), QRect(0, menuBottom + 1, 1366, 768 - menuBottom - 1));

    presented->dismiss(true);
    scheduler.advance(vl::Screen::transitionSeconds / 2);
    // While sliding out, the dismissed screen also stays below the menu bar.
    EXPECT_GT(presented->y(), menuBottom);
}

}  // namespace
