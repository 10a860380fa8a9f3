/*
 * Tests the lesson grid screen end to end. SetUp installs fresh settings, the shared KanaBrain
 * over the shipped content, a DataStore built on it and a progress database in a temporary folder.
 * It then shows a LessonViewController in an active 800×900 window. Tests set per-script learned
 * flags, make the screen reappear so tiles pick up progress, and drive taps and keys that present
 * a learning session inside its own navigation controller. Presentation and dismissal run on the
 * ManualScheduler, so tests advance it a second before checking.
 */
#include "KanaListTypeSectionView.h"
#include "KeyboardReach.h"
#include "LessonCell.h"
#include "LessonViewController.h"
#include "QtPrinters.h"

#include <KanaBrain.h>
#include <ManualScheduler.h>
#include <MemoControlViewController.h>
#include <Resources.h>
#include <ScopedScheduler.h>
#include <SettingsSuite.h>
#include <Strings.h>
#include <VLDataManager.h>
#include <VLNavigationController.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using vl::IndexPath;

// The grid over the content database the program ships, with fresh settings
// and progress store, inside a window of the smallest size the program allows.
class LessonViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(contentPath.isEmpty()) << "the content database is built with the program";
        vl::Strings::setTableForTesting("base");
        // Every shared instance is set before the screen is created. TearDown clears them in
        // reverse order, after the screen is gone.
        vl::SettingsSuite::setStandardForTesting(&standard);
        KanaBrain::setSharedForTesting(&brain);
        DataStore::setSharedForTesting(&store);
        VLDataManager::setSharedForTesting(&progress);
        window.resize(800, 900);
        screen = new LessonViewController(&window);
        screen->resize(800, 900);
        window.show();
        window.activateWindow();
        // Focus and keyboard checks need the window to be active, not just visible.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        // The screen is deleted first, so no shared instance is cleared while it still exists.
        delete screen;
        VLDataManager::setSharedForTesting(nullptr);
        DataStore::setSharedForTesting(nullptr);
        KanaBrain::setSharedForTesting(nullptr);
        vl::SettingsSuite::setStandardForTesting(nullptr);
        vl::Strings::setTableForTesting(QString());
    }

    vl::CollectionView& grid() { return *screen->lessonCollectionView(); }
    LessonCell& tile(IndexPath indexPath) {
        LessonCell* cell = screen->cell(indexPath);
        // The expectation names the index path when no cell is found there.
        EXPECT_NE(cell, nullptr) << indexPath.section << "." << indexPath.item;
        return *cell;
    }
    // The screen goes away and comes back, as when a session over it closes.
    void reappear() {
        // Hiding and showing again runs the screen's appearance path, where tile progress is read
        // again.
        screen->hide();
        screen->show();
    }
    // Learned flags are kept per script, so hiragana and katakana progress are set separately.
    void learn(const QList<KanaData>& kanas, LangKind script) {
        for (const KanaData& kana : kanas)
            script == LangKind::hiragana ? kana.setHiraganaLearned(true) : kana.setKatakanaLearned(true);
    }
    const QList<KanaData>& basic() const { return brain.natureDataByType().origin; }
    MemoControlViewController* presentedSession() {
        auto* navigation = qobject_cast<VLNavigationController*>(screen->presentedScreen());
        // Returns the first controller of the presented navigation when it is a session. It
        // returns nullptr when nothing is presented or the stack is empty.
        return navigation && !navigation->viewControllers().isEmpty()
                   ? qobject_cast<MemoControlViewController*>(navigation->viewControllers().first())
                   : nullptr;
    }

    const QString contentPath = vl::Resources::path("kana_official", "db");
    // The temporary folder must exist before the settings and progress store take paths inside it.
    QTemporaryDir folder;
    vl::SettingsSuite standard{folder.filePath("standard.json")};
    KanaBrain brain{contentPath};
    DataStore store{brain};
    VLDataManager progress{folder.filePath("Kana.sqlite")};
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope{scheduler};
    QWidget window;
    LessonViewController* screen = nullptr;
};

TEST_F(LessonViewControllerTest, EveryLessonOfTheCourseHasATileUnderItsSectionsTitle) {
    // Section 0 holds 20 tiles: ten hiragana lessons, then ten katakana ones starting at index 10.
    ASSERT_EQ(grid().numberOfSections(), 3);
    EXPECT_EQ(grid().numberOfItems(0), 20);
    EXPECT_EQ(grid().numberOfItems(1), 10);
    EXPECT_EQ(grid().numberOfItems(2), 22);
    const QStringList titles{"清音", "浊音和半浊音", "拗音"};
    for (int section = 0; section < 3; ++section) {
        auto* header = qobject_cast<KanaListTypeSectionView*>(grid().headerForSection(section));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->titleLabel()->text(), titles[section]);
    }
    EXPECT_EQ(tile({0, 0}).text(), "あ行");
    EXPECT_EQ(tile({0, 10}).text(), "ア行") << "every hiragana lesson before the first katakana one";
    EXPECT_EQ(tile({2, 21}).text(), "ピャ行");
    const QRect first = grid().frameForItem({0, 0});
    EXPECT_EQ(first.size(), QSize(63, 63));
    // The tile is 63 square and sits within one pixel of the viewport's horizontal centre.
    EXPECT_NEAR(first.center().x(), grid().viewport()->width() / 2.0, 1) << "one centred column";
}

TEST_F(LessonViewControllerTest, RingsShowTheFlagsOfTheTilesScriptEachTimeTheScreenAppears) {
    EXPECT_EQ(tile({0, 0}).progress(), 0.0f);
    learn(basic().mid(0, 5), LangKind::hiragana);
    // The first five basic kanas are learned in hiragana and the next five in katakana. The checks
    // below show these are the vowel group and the ka group.
    learn(basic().mid(5, 5), LangKind::katakana);
    reappear();
    // The vowel lesson counts six kanas, so five learned gives 5/6.
    EXPECT_FLOAT_EQ(*tile({0, 0}).progress(), 5.0f / 6) << "the vowels without the syllabic n";
    EXPECT_EQ(tile({0, 0}).status(), LessonStatus::learning);
    EXPECT_EQ(tile({0, 10}).progress(), 0.0f) << "hiragana flags never count for katakana";
    EXPECT_EQ(tile({0, 1}).progress(), 0.0f);
    // Katakana ka (0, 11) is complete at 1.0, while katakana a (0, 10) stays at zero despite the
    // hiragana flags.
    EXPECT_EQ(tile({0, 11}).progress(), 1.0f);
    EXPECT_EQ(tile({0, 11}).status(), LessonStatus::finished);
}

TEST_F(LessonViewControllerTest, TheStoreCanDeliverAgainWithoutDuplicatingTiles) {
    // A QPointer turns null if the widget is deleted, so comparing it shows the same cell survived
    // two identical deliveries.
    QPointer<QWidget> first = grid().cellForItem({0, 0});
    store.setNatureDataByType(brain.natureDataByType());
    store.setNatureDataByType(brain.natureDataByType());
    EXPECT_EQ(grid().numberOfItems(0), 20);
    EXPECT_EQ(grid().cellForItem({0, 0}), first) << "the tiles are kept";

    // A delivery of std::nullopt is ignored rather than clearing the grid.
    store.setNatureDataByType(std::nullopt);
    EXPECT_EQ(grid().numberOfItems(2), 22) << "an absent value leaves the grid as it was";

    KanaDataByType smaller = brain.natureDataByType();
    // Dropping the digraph list empties section 2 and leaves the other sections as they were.
    smaller.digraph.clear();
    store.setNatureDataByType(smaller);
    EXPECT_EQ(grid().numberOfItems(2), 0);
}

TEST_F(LessonViewControllerTest, ATapOpensTheLearningSessionOfExactlyThatGroupAndScript) {
    struct Case {
        IndexPath tile;
        LangKind script;
        QString romaji;
    };
    // The cases cover both scripts and all three sections, down to the last digraph tile (2, 21).
    const Case cases[] = {
        {{0, 11}, LangKind::katakana, "ka"},
        {{0, 0}, LangKind::hiragana, "a"},
        {{1, 4}, LangKind::hiragana, "pa"},
        {{2, 21}, LangKind::katakana, "pya"},
    };
    for (const Case& c : cases) {
        // Scrolling first keeps the tile on screen, so the click lands on it.
        grid().scrollToItem(c.tile);
        QTest::mouseClick(&tile(c.tile), Qt::LeftButton);
        // One second of scheduled time lets the presentation animation finish before the session
        // is looked up.
        scheduler.advance(1.0);
        MemoControlViewController* session = presentedSession();
        ASSERT_NE(session, nullptr) << c.romaji.toStdString();
        EXPECT_EQ(session->mode(), MemoMode::learning);
        ASSERT_TRUE(session->lesson().has_value());
        EXPECT_EQ(session->lesson()->type, c.script);
        EXPECT_EQ(session->lesson()->kana.romaji, c.romaji);
        // The session's own header is at the top, with no empty bar above it.
        auto* navigation = qobject_cast<VLNavigationController*>(screen->presentedScreen());
        EXPECT_TRUE(navigation->isNavigationBarHidden());

        // What the session learned shows when the grid is back.
        learn(session->lesson()->kana.sameGroupKanas(brain.allKanaData()), c.script);
        session->dismissMemo();
        scheduler.advance(1.0);
        EXPECT_EQ(screen->presentedScreen(), nullptr);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(tile(c.tile).progress(), 1.0f) << c.romaji.toStdString();
    }
}

TEST_F(LessonViewControllerTest, TheKeyboardStartsOnTheNextLessonAndEnterOpensIt) {
    // The five vowels plus basic index 45 finish the first lesson, so focus starts on the second
    // tile, (0, 1).
    learn(basic().mid(0, 5) + basic().mid(45, 1), LangKind::hiragana);
    reappear();
    ASSERT_TRUE(grid().hasFocus());
    EXPECT_EQ(grid().focusedIndexPath(), (IndexPath{0, 1})) << "the first unfinished lesson";
    QTest::keyClick(&grid(), Qt::Key_Down);
    EXPECT_EQ(grid().focusedIndexPath(), (IndexPath{0, 2}));
    // Up returns to (0, 1), and Return opens that hiragana ka lesson after the animation time.
    QTest::keyClick(&grid(), Qt::Key_Up);
    QTest::keyClick(&grid(), Qt::Key_Return);
    scheduler.advance(1.0);
    ASSERT_NE(presentedSession(), nullptr);
    EXPECT_EQ(presentedSession()->lesson()->kana.romaji, "ka");
}

TEST_F(LessonViewControllerTest, TheGridIsOneNamedTabStopThatShowsWhereTheFocusIs) {
    EXPECT_TRUE(everyControlReachable(screen));
    const KeyboardReach reach(screen);
    // Keyboard reach finds exactly one stop on the screen, and it is the grid.
    ASSERT_EQ(reach.reached().size(), 1);
    EXPECT_EQ(reach.reached().first(), &grid());
    EXPECT_TRUE(grid().isFocusRingVisible());
}

}  // namespace
