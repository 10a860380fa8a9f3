/*
 * Drives a KanaListView over the shipped kana database inside a real window and checks what its
 * collection view shows and how it answers clicks, keys and selection. The fixture loads the
 * content through KanaBrain, hands the by-type grid to the chart and reloads once, so each test
 * starts on the combined both-scripts display with the hint panel hidden. Tests that change the
 * list type or data call reloadData themselves, since the tiles change only on that reload. Panel
 * state is read through hintPresentation, and its hide animation is finished by hand rather than
 * waited for.
 */
#include "ChartTestKana.h"
#include "CollectionView.h"
#include "KanaBrain.h"
#include "KanaHintView.h"
#include "KanaListCell.h"
#include "KanaListLayout.h"
#include "KanaListTypeSectionView.h"
#include "KanaListView.h"
#include "QtPrinters.h"
#include "RecordingPlayer.h"
#include "Resources.h"
#include "Sound.h"
#include "Strings.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using State = KanaHintPresentation::State;

// The chart of the shipped content in a window, sounds counted instead of played.
class KanaListViewTest : public ::testing::Test {
protected:
    KanaListViewTest() : brain(vl::Resources::path("kana_official", "db")) {
        // Sound is global, so the recording player is installed before the chart exists; every
        // sound a tap triggers then appends its file name to played.
        Sound::setSoundOn(true);
        Sound::setPlayerKind(RecordingPlayer::kind(played));
        chart = new KanaListView(&window);
        chart->setKanaListData(brain.kanaUIDataByType());
        chart->kanaCollectionView()->reloadData();
        window.resize(800, 700);
        chart->resize(window.size());
        window.show();
        window.activateWindow();
        // Clicks and key presses go to the active window, so setup waits for activation before any
        // test runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Resets the global sound settings so the recording player bound to this fixture's played list
    // does not carry into later tests.
    ~KanaListViewTest() override { Sound::resetForTesting(); }

    // qobject_cast yields null if cellForItem returns null or a widget of another type; the
    // helpers below dereference the result, so they only ask for items that exist.
    KanaListCell* cell(int section, int item) const {
        return qobject_cast<KanaListCell*>(chart->kanaCollectionView()->cellForItem({section, item}));
    }
    // Every tile's text, section by section.
    QList<QStringList> texts() const {
        QList<QStringList> sections;
        for (int section = 0; section < chart->kanaCollectionView()->numberOfSections(); ++section) {
            QStringList shown;
            // Reads the text of every cell, so it needs a cell for each item the collection view
            // counts.
            for (int item = 0; item < chart->kanaCollectionView()->numberOfItems(section); ++item)
                shown << cell(section, item)->kanaText().text;
            sections << shown;
        }
        return sections;
    }
    // The tile is looked up before scrolling and clicked at the centre of its tileRect, in the
    // tile's own coordinates, so the press lands on the drawn tile and not on the note margin that
    // a first-column cell keeps.
    void click(int section, int item) {
        KanaListCell* tile = cell(section, item);
        chart->kanaCollectionView()->scrollToItem({section, item});
        QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->tileRect().center());
    }
    // Searches the model rather than the shown cells, so it matches on romaji whatever script is
    // displayed; returns -1 when no item in the section has that romaji.
    int findRomaji(int section, const QString& romaji) const {
        for (int item = 0; item < chart->model().itemCount(section); ++item) {
            if (chart->model().kana(section, item).romaji == romaji)
                return item;
        }
        return -1;
    }

    KanaBrain brain;
    // Declared before window, so it outlives the chart, which window deletes as its parent.
    QStringList played;
    QWidget window;
    // Owned by window through the parent passed at construction and deleted with it.
    KanaListView* chart;
};

TEST_F(KanaListViewTest, EachScriptShowsEveryKanaOfTheTableWithBlanksWhereItHasGaps) {
    const KanaDataByType grid = brain.kanaUIDataByType();
    const QList<QList<KanaData>> lists{grid.origin, grid.diacritic, grid.digraph};
    // Each script must keep the same three sections with the same item counts; only the text of a
    // tile changes. Under both, a tile reads the hiragana, a space, then the katakana, as in "あ
    // ア".
    for (const KanaListType script : {KanaListType::hiragana, KanaListType::katakana, KanaListType::both}) {
        // The script is cast to int so a failure names which of the three passes broke.
        SCOPED_TRACE(int(script));
        chart->setListType(script);
        chart->kanaCollectionView()->reloadData();
        const QList<QStringList> shown = texts();
        ASSERT_EQ(shown.size(), 3);
        int kana = 0;
        for (int section = 0; section < 3; ++section) {
            ASSERT_EQ(shown[section].size(), lists[section].size());
            for (int item = 0; item < lists[section].size(); ++item) {
                const KanaData& k = lists[section][item];
                const QString expected = k.isBlankCell()           ? QString()
                                         : script == KanaListType::hiragana ? k.hiragana
                                         : script == KanaListType::katakana ? k.katakana
                                                                            : k.hiragana + ' ' + k.katakana;
                EXPECT_EQ(shown[section][item], expected) << section << '/' << item;
                // Blanks are counted out, so the total must be the same for all three scripts.
                kana += k.isBlankCell() ? 0 : 1;
            }
        }
        EXPECT_EQ(kana, 104);
    }
}

TEST_F(KanaListViewTest, SectionsAreHeadedAndTilesShareTheWidthLeftOfTheMargin) {
    QStringList titles;
    for (int section = 0; section < 3; ++section)
        titles << qobject_cast<KanaListTypeSectionView*>(chart->kanaCollectionView()->headerForSection(section))
                      ->titleLabel()
                      ->text();
    EXPECT_EQ(titles, QStringList({vl::Strings::text("title.monographs"), vl::Strings::text("title.diacritics"),
                                   vl::Strings::text("title.digraphs")}));

    // Chart and window are narrowed together so the viewport width sets the columns. If the
    // viewport were 330 wide, a monograph tile would be (330 - 30) / 5 = 60 wide and a digraph
    // tile (330 - 30) / 3 = 100.
    chart->resize(330, 700);
    window.resize(330, 700);
    const qreal width = chart->kanaCollectionView()->viewport()->width();
    // Five columns for monographs and diacritics, three for digraphs; the 30 subtracted is the
    // left margin the first column reserves for notes.
    for (const auto& [section, columns] : {std::pair{0, 5}, {1, 5}, {2, 3}}) {
        // Item 1 is in the second column of every section, so its width is not affected by the
        // first column's margin.
        const QRect tile = cell(section, 1)->tileRect();
        EXPECT_NEAR(tile.width(), (width - 30) / columns, 1.0) << section;
        // Tile height stays fixed at 33 whatever the width.
        EXPECT_EQ(tile.height(), 33);
    }
    // The first column keeps its notes in the margin, the first line above itself.
    EXPECT_EQ(cell(0, 0)->noteRoom(), QMargins(30, KanaListLayout::topNoteHeight, 0, 0));
    // With five columns, item 6 is row 2, column 2 (6 = 1 * 5 + 1), neither in the first column
    // nor on the first line, so it reserves no room for notes.
    EXPECT_EQ(cell(0, 6)->noteRoom(), QMargins());
}

TEST_F(KanaListViewTest, AnEmptyGridShowsTheThreeHeadersAndNoTiles) {
    // An empty grid is loaded, then the script is switched, to show that a script change on no
    // data still leaves the fixed three sections.
    chart->setKanaListData({});
    chart->kanaCollectionView()->reloadData();
    chart->setListType(KanaListType::katakana);
    chart->kanaCollectionView()->reloadData();
    EXPECT_EQ(chart->kanaCollectionView()->numberOfSections(), 3);
    for (int section = 0; section < 3; ++section) {
        EXPECT_EQ(chart->kanaCollectionView()->numberOfItems(section), 0);
        EXPECT_NE(chart->kanaCollectionView()->headerForSection(section), nullptr);
    }
}

TEST_F(KanaListViewTest, ChangesWaitForTheOwnersReload) {
    chart->setListType(KanaListType::katakana);
    // Before the reload the first tile still shows the default both-scripts text.
    EXPECT_EQ(cell(0, 0)->kanaText().text, "あ ア");
    chart->kanaCollectionView()->reloadData();
    EXPECT_EQ(cell(0, 0)->kanaText().text, "ア");
}

TEST_F(KanaListViewTest, ATapRaisesThePanelWithTheSoundAndAnyTapOverTheChartSendsItAway) {
    // The position of ki is found in the model so the test does not depend on where the table
    // places it.
    const int ki = findRomaji(0, "ki");
    click(0, ki);
    EXPECT_EQ(chart->hintPresentation().state(), State::shown);
    ASSERT_TRUE(chart->kanaHintView()->kana());
    EXPECT_EQ(chart->kanaHintView()->kana()->romaji, "ki");
    EXPECT_TRUE(chart->kanaHintView()->isVisible());
    // While shown, the overlay container takes mouse events, so the next press anywhere over the
    // chart reaches it and not a tile.
    EXPECT_FALSE(chart->kanaHintViewContainer()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(played, QStringList{"ki.ogg"});
    const QRect panel = chart->kanaHintView()->geometry();
    // The panel is centred horizontally and sits 20 pixels above the vertical centre of the chart.
    EXPECT_EQ(panel.center().x(), chart->rect().center().x());
    EXPECT_EQ(panel.center().y(), chart->rect().center().y() - 20);

    // A press on another tile lands on the overlay: it hides, nothing else happens.
    QTest::mouseClick(chart->kanaHintViewContainer(), Qt::LeftButton, Qt::NoModifier, {5, 5});
    // Hiding keeps the kana so the panel can leave with its content still drawn, and no second
    // sound plays because the tile never got the press.
    EXPECT_EQ(chart->hintPresentation().state(), State::hiding);
    EXPECT_EQ(chart->kanaHintView()->kana()->romaji, "ki");
    EXPECT_EQ(played.size(), 1);

    // Completing the hide animator by hand moves the state to hidden at once; only then is the
    // panel hidden and the overlay passes mouse events through again.
    chart->hintPresentation().animatorHide()->setFractionComplete(1.0);
    EXPECT_EQ(chart->hintPresentation().state(), State::hidden);
    EXPECT_FALSE(chart->kanaHintView()->isVisible());
    EXPECT_TRUE(chart->kanaHintViewContainer()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(KanaListViewTest, ATileTappedWhileThePanelLeavesBringsItBackForThatKana) {
    click(0, 0);
    chart->hideHintView();
    ASSERT_EQ(chart->hintPresentation().state(), State::hiding);
    // Leaving, the overlay lets taps through to the grid.
    EXPECT_TRUE(chart->kanaHintViewContainer()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The first diacritic tile; in the shipped table this is ga, and the panel returns to shown
    // for it.
    click(1, 0);
    EXPECT_EQ(chart->hintPresentation().state(), State::shown);
    EXPECT_EQ(chart->kanaHintView()->kana()->romaji, "ga");
}

TEST_F(KanaListViewTest, BlankTilesDoNothing) {
    // The tile after ya is expected to be a blank gap; the ASSERT stops the test if the table no
    // longer has one there.
    const int blank = findRomaji(0, "ya") + 1;
    ASSERT_TRUE(chart->model().kana(0, blank).isBlankCell());
    // Selection is driven through the collection view directly, the same path a tap takes, without
    // a mouse press.
    chart->kanaCollectionView()->selectItem({0, blank});
    EXPECT_EQ(chart->hintPresentation().state(), State::hidden);
    EXPECT_TRUE(played.isEmpty());
}

TEST_F(KanaListViewTest, KeysRaiseAndDismissThePanel) {
    // Focus starts on the first tile of the first section.
    chart->focusFirstTile();
    EXPECT_TRUE(chart->kanaCollectionView()->hasFocus());
    EXPECT_EQ(chart->kanaCollectionView()->focusedIndexPath(), (vl::IndexPath{0, 0}));
    // Home leaves focus on the first tile but makes the focus ring visible, showing keyboard use.
    QTest::keyClick(chart->kanaCollectionView(), Qt::Key_Home);
    EXPECT_TRUE(chart->kanaCollectionView()->isFocusRingVisible());
    // Right moves to item 1, which is i in the shipped table, and Return opens the panel for it.
    QTest::keyClick(chart->kanaCollectionView(), Qt::Key_Right);
    QTest::keyClick(chart->kanaCollectionView(), Qt::Key_Return);
    EXPECT_EQ(chart->hintPresentation().state(), State::shown);
    EXPECT_EQ(chart->kanaHintView()->kana()->romaji, "i");

    QTest::keyClick(chart->kanaCollectionView(), Qt::Key_Escape);
    // Escape starts the hide and leaves keyboard focus on the grid.
    EXPECT_EQ(chart->hintPresentation().state(), State::hiding);
    EXPECT_TRUE(chart->kanaCollectionView()->hasFocus());
    QTest::keyClick(chart->kanaCollectionView(), Qt::Key_Escape);  // nothing left to hide
    EXPECT_EQ(chart->hintPresentation().state(), State::hiding);
}

TEST_F(KanaListViewTest, SwitchingScriptsUnderAShownPanelChangesTheTilesAndLeavesThePanel) {
    click(0, 0);
    // The script is switched under an open panel; the tiles change on reload while the panel stays
    // shown.
    chart->setListType(KanaListType::katakana);
    chart->kanaCollectionView()->reloadData();
    EXPECT_EQ(cell(0, 0)->kanaText().text, "ア");
    EXPECT_EQ(chart->hintPresentation().state(), State::shown);
}

TEST_F(KanaListViewTest, InSelectionModeTapsPickAndUnpickTilesInTheShownScript) {
    chart->setEnableSelectionMode(true);
    chart->setListType(KanaListType::katakana);
    chart->kanaCollectionView()->reloadData();
    int changes = 0;
    // Counts every selectionChanged emission, picks and unpicks alike.
    QObject::connect(chart, &KanaListView::selectionChanged, [&changes] { ++changes; });

    click(0, 1);
    // Clicking the same tile twice picks it and then unpicks it, so three clicks give three
    // changes and only (0, 1) stays picked.
    click(2, 0);
    click(2, 0);
    EXPECT_TRUE(cell(0, 1)->isSelectedStyle());
    EXPECT_FALSE(cell(2, 0)->isSelectedStyle());
    EXPECT_EQ(changes, 3);
    // In selection mode a tap neither opens the panel nor plays a sound.
    EXPECT_EQ(chart->hintPresentation().state(), State::hidden);
    EXPECT_TRUE(played.isEmpty());

    chart->setListType(KanaListType::hiragana);
    chart->kanaCollectionView()->reloadData();
    // Picks belong to the script they were made in: the katakana pick at (0, 1) is not shown as
    // picked under hiragana.
    EXPECT_FALSE(cell(0, 1)->isSelectedStyle());
    click(0, 1);
    chart->setListType(KanaListType::katakana);
    chart->kanaCollectionView()->reloadData();
    EXPECT_TRUE(cell(0, 1)->isSelectedStyle());
    // Both picks of (0, 1) are kept, one per script, in the order they were made: katakana first,
    // then hiragana.
    ASSERT_EQ(chart->selectedKanas().size(), 2);
    EXPECT_EQ(chart->selectedKanas()[0].kanaType, LangKind::katakana);
    EXPECT_EQ(chart->selectedKanas()[1].kanaType, LangKind::hiragana);
}

}  // namespace
