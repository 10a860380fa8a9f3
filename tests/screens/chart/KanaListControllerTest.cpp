/*
 * Drives the chart tab inside a navigation controller on a real window: the segmented switch picks
 * the script, selecting a tile shows the hint, and the hint's writing button presents a stroke
 * screen in the chart's script. The fixture builds a database from the small fixtures and keeps a
 * manual scheduler in scope, so transitions and queued work run only when a test advances it.
 */
#include "CollectionView.h"
#include "DataStore.h"
#include "FixtureDatabase.h"
#include "ImageButton.h"
#include "KanaHintView.h"
#include "KanaListController.h"
#include "KanaListView.h"
#include "KeyboardReach.h"
#include "ManualScheduler.h"
#include "NavigationController.h"
#include "NavigationItem.h"
#include "QtPrinters.h"
#include "RecordingConsole.h"
#include "ScopedScheduler.h"
#include "SegmentedControl.h"
#include "Sound.h"
#include "Strings.h"
#include "StrokeViewController.h"
#include "VLHintButton.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The chart tab over the small fixture content, as the tab bar holds it, with
// the engine's warm-up counted and time stopped.
class KanaListControllerTest : public ::testing::Test {
protected:
    // Member order matters: fixture, brain and store are built in that order, before the screen
    // that reads them, and the scheduler is built before the scope that takes it.
    KanaListControllerTest()
        : fixture(FixtureDatabase::fromFixtures({"content_schema.sql", "content_small.sql"})),
          brain(fixture.path()),
          store(brain),
          scope(scheduler) {
        // Sound is off, so nothing plays during these tests.
        Sound::setSoundOn(false);
        screen = new KanaListController(store, console);
        screen->setWarmUp([this] { ++warmUps; });
        screen->setStrokeScreenMaker([this] {
            auto* stroke = new StrokeViewController(brain, console);
            stroke->setHandwritingChecker(nullptr);
            return stroke;
        });
        navigation = new vl::NavigationController(screen);
        navigation->resize(900, 800);
        navigation->show();
        navigation->activateWindow();
        // The window must be active for focus checks such as the collection view holding focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(navigation));
    }
    ~KanaListControllerTest() override {
        delete navigation;
        Sound::resetForTesting();
    }

    KanaListView* chart() { return screen->kanaListView(); }
    void choose(int segment) {
        vl::SegmentedControl* control = screen->segmentedControl();
        // Clicks the middle of a segment, taking segments as equal widths: on a 300-wide control
        // with three segments, segment 2 is clicked at x 250.
        const int width = control->width() / control->numberOfSegments();
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, {width * segment + width / 2, control->height() / 2});
    }
    StrokeViewController* presentedStrokeScreen() {
        auto* presented = qobject_cast<vl::NavigationController*>(navigation->presentedScreen());
        // The stroke screen comes presented inside its own navigation controller; the result is
        // null when nothing or something else is presented.
        return presented ? qobject_cast<StrokeViewController*>(presented->topViewController()) : nullptr;
    }

    FixtureDatabase fixture;
    KanaBrain brain;
    DataStore store;
    RecordingConsole console;
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope;
    int warmUps = 0;
    KanaListController* screen;
    vl::NavigationController* navigation;
};

TEST_F(KanaListControllerTest, OpensOnBothScriptsWithTheStoresChartAndTheSwitchInTheBar) {
    EXPECT_EQ(screen->navigationItem().titleView(), screen->segmentedControl());
    EXPECT_EQ(screen->segmentedControl()->selectedSegmentIndex(), 2);
    EXPECT_EQ(chart()->listType(), KanaListType::both);
    EXPECT_EQ(screen->title(), vl::Strings::text("title.lookup"));
    // The first section holds as many tiles as the store's origin list.
    EXPECT_EQ(chart()->kanaCollectionView()->numberOfItems(0), store.kanaUIDataByType()->origin.size());
    EXPECT_EQ(chart()->delegate(), screen);
    EXPECT_EQ(chart()->kanaHintView()->delegate(), screen);
    EXPECT_FALSE(chart()->enableSelectionMode());
    EXPECT_TRUE(chart()->kanaCollectionView()->hasFocus());
}

TEST_F(KanaListControllerTest, TheSwitchChangesTheScriptOfTheTiles) {
    choose(1);
    EXPECT_EQ(chart()->listType(), KanaListType::katakana);
    EXPECT_EQ(chart()->model().listType(), KanaListType::katakana);
    choose(0);
    EXPECT_EQ(chart()->listType(), KanaListType::hiragana);
}

TEST_F(KanaListControllerTest, WritingPracticeOpensInTheChartsScriptAndClosesBackToTheChartAsItWas) {
    for (const auto& [segment, script] : {std::pair{0, KanaListType::hiragana},
                                          {1, KanaListType::katakana},
                                          {2, KanaListType::hiragana}}) {
        SCOPED_TRACE(segment);
        choose(segment);
        // In the fixture, item 0 of section 1 is the voiced ga, as the romaji check below
        // confirms.
        chart()->kanaCollectionView()->selectItem({1, 0});
        ASSERT_EQ(chart()->hintPresentation().state(), KanaHintPresentation::State::shown);
        chart()->kanaHintView()->practiceStrokeButton()->clicked();

        StrokeViewController* stroke = presentedStrokeScreen();
        ASSERT_NE(stroke, nullptr);
        EXPECT_EQ(stroke->currentKanaType(), script);
        ASSERT_TRUE(stroke->currentKana());
        EXPECT_EQ(stroke->currentKana()->romaji, "ga");
        EXPECT_EQ(console.printed.last(), "practice が");

        stroke->dismissSelf();
        // Advancing the manual scheduler by one transition lets the dismissal finish; without it
        // the stroke screen would still be presented.
        scheduler.advance(vl::Screen::transitionSeconds);
        EXPECT_EQ(navigation->presentedScreen(), nullptr);
        EXPECT_EQ(chart()->hintPresentation().state(), KanaHintPresentation::State::shown);
        EXPECT_EQ(screen->segmentedControl()->selectedSegmentIndex(), segment);
        // Hides the hint so the next segment starts from a closed panel.
        chart()->hideHintView();
    }
}

TEST_F(KanaListControllerTest, TheEngineWarmsUpOnceAfterTheChartFirstPaints) {
    EXPECT_EQ(warmUps, 0);
    chart()->repaint();
    EXPECT_EQ(warmUps, 0) << "not during the paint";
    // runPending runs the warm-up that the first paint queued.
    scheduler.runPending();
    EXPECT_EQ(warmUps, 1);
    chart()->repaint();
    // A later paint queues no second warm-up.
    scheduler.runPending();
    EXPECT_EQ(warmUps, 1);
}

TEST_F(KanaListControllerTest, EveryControlIsReachedByTabWithAName) {
    EXPECT_TRUE(everyControlReachable(navigation));
    chart()->kanaCollectionView()->selectItem({0, 0});
    // Selecting a tile opens the hint, so the reach check repeats with its buttons on screen.
    EXPECT_TRUE(everyControlReachable(navigation));
}

}  // namespace
