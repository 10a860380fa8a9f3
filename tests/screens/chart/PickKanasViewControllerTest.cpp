/*
 * Tests the pick-your-kana screen over a small fixture database. The screen is wrapped in a
 * NavigationController and presented by a host Screen without animation, with a ManualScheduler
 * installed through ScopedScheduler, so transitions finish only when a test calls runPending or
 * advance. The session maker is replaced by a lambda that records each list of picks and returns
 * an empty MemoControlViewController, so starting a drill pushes a screen without running it.
 * Helpers pick tiles by romaji through the collection view's selectItem and switch scripts by
 * clicking the centre of a segment of the title's segmented control.
 */
#include "BarButton.h"
#include "CollectionView.h"
#include "DataStore.h"
#include "FixtureDatabase.h"
#include "KanaBrain.h"
#include "KanaListView.h"
#include "KeyboardReach.h"
#include "ManualScheduler.h"
#include "MemoControlViewController.h"
#include "NavigationController.h"
#include "NavigationItem.h"
#include "PickKanasViewController.h"
#include "QtPrinters.h"
#include "ScopedScheduler.h"
#include "SegmentedControl.h"
#include "Strings.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Pick = std::pair<QString, LangKind>;

// Reduces picks to romaji and script, in their order, so lists compare and print readably.
QList<Pick> described(const QList<SelectedKana>& picks) {
    QList<Pick> result;
    for (const SelectedKana& entry : picks)
        result << Pick{entry.kana.romaji, entry.kanaType};
    return result;
}

// Pick-your-kana over the small fixture content, presented as the Today
// screen presents it; the drill it starts is recorded, not run.
class PickKanasViewControllerTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the fixture database first, then the brain reading
    // its path, the store over the brain, and the scope installing the scheduler declared just
    // before it.
    PickKanasViewControllerTest()
        : fixture(FixtureDatabase::fromFixtures({"content_schema.sql", "content_small.sql"})),
          brain(fixture.path()),
          store(brain),
          scope(scheduler) {
        host.resize(900, 800);
        host.show();
        screen = new PickKanasViewController(store);
        // Records each list of picks in started and returns a session that is pushed but never
        // run.
        screen->setSessionMaker([this](const QList<SelectedKana>& picked) {
            started << picked;
            return new MemoControlViewController;
        });
        navigation = new vl::NavigationController(screen);
        // Presenting only schedules the transition; runPending lets it finish before the window is
        // activated.
        host.present(navigation, false);
        scheduler.runPending();
        host.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    KanaListView* chart() { return screen->kanaListView(); }
    // On a missing romaji the test is marked failed and 0 is returned, so the test goes on with a
    // valid index instead of -1.
    int item(int section, const QString& romaji) {
        for (int i = 0; i < chart()->model().itemCount(section); ++i) {
            if (chart()->model().kana(section, i).romaji == romaji)
                return i;
        }
        ADD_FAILURE() << "no " << romaji.toStdString();
        return 0;
    }
    void tap(int section, const QString& romaji) { chart()->kanaCollectionView()->selectItem({section, item(section, romaji)}); }
    // Segments are taken to be of equal width: for a control 200 wide with 2 segments, width is
    // 100 and segment 1 is clicked at x = 150, mid-height.
    void choose(int segment) {
        vl::SegmentedControl* control = screen->segmentedControl();
        const int width = control->width() / control->numberOfSegments();
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, {width * segment + width / 2, control->height() / 2});
    }

    FixtureDatabase fixture;
    KanaBrain brain;
    DataStore store;
    vl::ManualScheduler scheduler;
    // Declared after scheduler so it is destroyed first, while the scheduler it installed still
    // exists.
    vl::ScopedScheduler scope;
    vl::Screen host;
    // Owned through the navigation controller the host presents, not by the fixture.
    PickKanasViewController* screen;
    vl::NavigationController* navigation;
    QList<QList<SelectedKana>> started;
};

TEST_F(PickKanasViewControllerTest, OpensOnHiraganaWithNothingPickedAndStartWaitingForAPick) {
    EXPECT_EQ(screen->navigationItem().titleView(), screen->segmentedControl());
    EXPECT_EQ(screen->segmentedControl()->numberOfSegments(), 2);
    EXPECT_EQ(screen->segmentedControl()->selectedSegmentIndex(), 0);
    EXPECT_EQ(chart()->listType(), KanaListType::hiragana);
    EXPECT_TRUE(chart()->enableSelectionMode());
    EXPECT_TRUE(chart()->selectedKanas().isEmpty());
    // The chart's first section has as many items as the store's monograph list, so the chart
    // draws from the store.
    EXPECT_EQ(chart()->kanaCollectionView()->numberOfItems(0), store.kanaUIDataByType()->origin.size());
    EXPECT_FALSE(screen->startButton()->isEnabled());
    EXPECT_TRUE(screen->pickHintLabel()->isVisible());
    EXPECT_EQ(screen->pickHintLabel()->text(), vl::Strings::text("hint.pick_kana_to_start"));
    // With nothing picked, the start button is disabled and its tooltip repeats the hint text.
    EXPECT_EQ(screen->startButton()->toolTip(), screen->pickHintLabel()->text());

    // Calling startLearning with no picks makes no session and pushes nothing.
    screen->startLearning();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(PickKanasViewControllerTest, PicksSurviveTheSwitchAndAKanaCountsOncePerScript) {
    tap(0, "ka");
    // Switching the segment to katakana changes the chart's list type.
    choose(1);
    EXPECT_EQ(chart()->listType(), KanaListType::katakana);
    // The same kana tapped in the other script is a second pick, not an unpick.
    tap(0, "ka");
    tap(1, "ga");
    choose(0);
    tap(0, "a");
    tap(0, "a");  // taken back
    // The picks keep tap order across script switches, and a kana tapped twice in one script is
    // gone.
    EXPECT_EQ(described(chart()->selectedKanas()),
              (QList<Pick>{{"ka", LangKind::hiragana}, {"ka", LangKind::katakana}, {"ga", LangKind::katakana}}));
    EXPECT_TRUE(screen->startButton()->isEnabled());
    EXPECT_FALSE(screen->pickHintLabel()->isVisible());
    // Once a pick exists the hint hides and the start button loses its tooltip.
    EXPECT_TRUE(screen->startButton()->toolTip().isEmpty());
}

TEST_F(PickKanasViewControllerTest, StartPushesADrillOnExactlyThePicksInTapOrder) {
    choose(1);
    tap(2, "kya");
    choose(0);
    tap(0, "shi");
    QTest::mouseClick(screen->startButton(), Qt::LeftButton);
    // The start click schedules the push; advancing by the transition time completes it.
    scheduler.advance(vl::Screen::transitionSeconds);

    ASSERT_EQ(started.size(), 1);
    // The session receives exactly the picks, in the order they were tapped, each with its script.
    EXPECT_EQ(described(started.first()), (QList<Pick>{{"kya", LangKind::katakana}, {"shi", LangKind::hiragana}}));
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    EXPECT_NE(qobject_cast<MemoControlViewController*>(navigation->topViewController()), nullptr);
}

TEST_F(PickKanasViewControllerTest, TheDrillIsAPracticeSessionOnTheRoundOfThePicks) {
    // makeSession builds its questions through the shared KanaBrain, so the fixture brain is
    // installed just for the call and cleared afterwards.
    KanaBrain::setSharedForTesting(&brain);
    // The chart's item index is used to index the store's list, so this relies on the chart model
    // keeping the store's order.
    const KanaData ka = store.kanaUIDataByType()->origin.at(item(0, "ka"));
    const KanaData kya = store.kanaUIDataByType()->digraph.at(item(2, "kya"));
    std::unique_ptr<MemoControlViewController> session(PickKanasViewController::makeSession(
        {SelectedKana(ka, LangKind::katakana), SelectedKana(kya, LangKind::hiragana)}));
    KanaBrain::setSharedForTesting(nullptr);

    EXPECT_EQ(session->mode(), MemoMode::practice);
    EXPECT_EQ(session->title(), vl::Strings::text("title.special_kana_training"));
    // Each pick is introduced first, in the script it was picked in.
    QList<Pick> cards;
    for (const Question& question : session->questions()) {
        // Only impression questions about kana are kept: the cards that first present each pick.
        if (question.type == QuestionType::impression && question.category == QuestionCategory::kana)
            cards << Pick{question.data<KanaData>()->romaji, question.targetKind};
    }
    EXPECT_EQ(cards, (QList<Pick>{{"ka", LangKind::katakana}, {"kya", LangKind::hiragana}}));
}

TEST_F(PickKanasViewControllerTest, CancelAndEscapeCloseTheScreen) {
    // Escape typed into the chart closes the presented screen once the transition time passes.
    QTest::keyClick(chart()->kanaCollectionView(), Qt::Key_Escape);
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(host.presentedScreen(), nullptr);

    // A second, fresh screen is presented to check the cancel button on its own.
    auto* again = new PickKanasViewController(store);
    host.present(new vl::NavigationController(again), false);
    scheduler.runPending();
    QTest::mouseClick(again->cancelButton(), Qt::LeftButton);
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(host.presentedScreen(), nullptr);
}

TEST_F(PickKanasViewControllerTest, TheChartFollowsTheStore) {
    KanaDataByType fewer = *store.kanaUIDataByType();
    fewer.origin = fewer.origin.mid(0, 5);
    // Setting new data on the store updates the chart without the test calling reloadData.
    store.setKanaUIDataByType(fewer);
    EXPECT_EQ(chart()->kanaCollectionView()->numberOfItems(0), 5);
    // Clearing the store's data leaves the chart on the last grid it had, still five monographs.
    store.setKanaUIDataByType(std::nullopt);
    EXPECT_EQ(chart()->kanaCollectionView()->numberOfItems(0), 5);
}

TEST_F(PickKanasViewControllerTest, EveryControlIsReachedByTabWithAName) {
    EXPECT_TRUE(everyControlReachable(navigation));
    // A pick enables the start button and hides the hint, so reachability is checked again
    // afterwards.
    tap(0, "a");
    EXPECT_TRUE(everyControlReachable(navigation));
}

}  // namespace
