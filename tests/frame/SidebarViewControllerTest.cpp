/*
 * Tests a sidebar list shown in the primary column of a two-column split view, with a four-tab bar
 * controller in the secondary column, and checks that the highlighted row and the selected tab
 * stay in step. Each fixture test writes any stored "VLLastTabIndex" before calling build(),
 * because the starting row and tab are expected to be settled once the split view is built and
 * shown. Clicks and key presses go through QTest to the list, so a selection reaches the tabs the
 * way user input would. The free tests at the end check the fixed list of sidebar rows and how raw
 * values map to item types.
 */
#include "../support/QtPrinters.h"
#include "SidebarViewController.h"
#include "SplitViewController.h"
#include "Strings.h"
#include "TabBarFixture.h"
#include "UserDefaults.h"
#include "VLFloatingTabBar.h"
#include "VLTabBarItem.h"

#include <KeyboardReach.h>

#include <QListView>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class SidebarViewControllerTest : public ::testing::Test {
protected:
    // Settings must already be written when this runs. Both columns are set before show(), and the
    // tests read the starting selection right after it. Only split is held by a unique_ptr; the
    // fixture keeps raw pointers to sidebar and tabs and deletes neither itself.
    void build() {
        split = std::make_unique<vl::SplitViewController>(vl::SplitViewController::Style::doubleColumn);
        sidebar = new SidebarViewController;
        tabs = makeTabs(4);
        split->setViewController(sidebar, vl::SplitViewController::Column::primary);
        split->setViewController(tabs, vl::SplitViewController::Column::secondary);
        split->resize(1000, 700);
        split->show();
    }
    // Gives -1 when the list has no current index, since an invalid QModelIndex reports row -1.
    int selectedRow() const { return sidebar->collectionView()->currentIndex().row(); }
    // Clicks the centre of the row's visual rect on the viewport rather than on the list itself,
    // because QListView takes its mouse input through its viewport.
    void click(int row) {
        QListView* list = sidebar->collectionView();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }

    SettingsFixture settings;
    std::unique_ptr<vl::SplitViewController> split;
    SidebarViewController* sidebar = nullptr;
    VLTabBarController* tabs = nullptr;
};

// With nothing stored, row 0 and tab 0 are expected, and the data source must offer one row for
// each of the four tabs made in build().
TEST_F(SidebarViewControllerTest, FirstStartSelectsTheFirstRowAndTab) {
    build();
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(sidebar->dataSource()->rowCount(), 4);
}

TEST_F(SidebarViewControllerTest, OpensOnTheStoredTab) {
    settings.standard.setInt("VLLastTabIndex", 3);
    build();
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_EQ(tabs->selectedIndex(), 3);
}

// The rows run 0..3, so a stored 4 is one past the end. The sidebar is expected to fall back to
// row 0 and tab 0, and lastTabIndex() to report 0 as well.
TEST_F(SidebarViewControllerTest, AStoredTabBeyondTheRowsFallsBackToTheFirst) {
    settings.standard.setInt("VLLastTabIndex", 4);
    build();
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(lastTabIndex(), 0);
}

// Beyond the selected index, the floating bar's item states must follow: item 2 active, item 0
// inactive.
TEST_F(SidebarViewControllerTest, ChoosingARowShowsItsTabLikeTheFloatingBar) {
    build();
    click(2);
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(tabs->tabBarView()->tabBarItems()[2]->state(), VLTabBarItemState::active);
    EXPECT_EQ(tabs->tabBarView()->tabBarItems()[0]->state(), VLTabBarItemState::inactive);
    EXPECT_EQ(lastTabIndex(), 2);
}

// The highlight and the tab never part: arrows move both, as a desktop
// sidebar does, and each move is stored.
TEST_F(SidebarViewControllerTest, ArrowKeysSwitchTheTabWithTheHighlight) {
    build();
    QListView* list = sidebar->collectionView();
    // The list needs keyboard focus for keyClick to move its current index. Down goes from 0 to 1,
    // End jumps to the last row 3, and Up comes back to 2.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_EQ(tabs->selectedIndex(), 3);
    EXPECT_EQ(lastTabIndex(), 3);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_EQ(tabs->tabBarView()->tabBarItems()[2]->state(), VLTabBarItemState::active);
}

TEST_F(SidebarViewControllerTest, TheListIsNamedAndShowsWhereFocusIs) {
    build();
    EXPECT_FALSE(sidebar->collectionView()->accessibleName().isEmpty());
    const KeyboardReach reach(sidebar);
    EXPECT_TRUE(reach.reached().contains(sidebar->collectionView()));
    EXPECT_EQ(reach.faults(), QStringList());
}

TEST_F(SidebarViewControllerTest, ReappearingPicksUpATabChosenMeanwhile) {
    build();
    // The sidebar is hidden, the tab is changed on the bar directly, and the sidebar is shown
    // again. On reappearing it is expected to highlight row 1 instead of keeping row 0.
    sidebar->beginAppearanceTransition(false, false);
    sidebar->endAppearanceTransition();
    tabs->tabBarView()->setSelectedIndex(1);
    sidebar->beginAppearanceTransition(true, false);
    sidebar->endAppearanceTransition();
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

TEST_F(SidebarViewControllerTest, OutsideASplitViewChoosingDoesNothing) {
    // With no split view around it, the sidebar has no tab controller to drive. selectTab(2) must
    // leave lastTabIndex() at 0 and write no VLLastTabIndex key at all.
    std::unique_ptr<SidebarViewController> alone(new SidebarViewController);
    alone->show();
    alone->selectTab(2);
    EXPECT_EQ(lastTabIndex(), 0);
    EXPECT_FALSE(settings.standard.contains("VLLastTabIndex"));
}

TEST(SidebarRows, FourRowsInTabOrderWithIdentifiersKeptForTheProcess) {
    // Two snapshots must compare equal, so the identifiers hold steady across calls. The inner
    // loop then checks every earlier id against the current one, so all four are distinct.
    const QList<SidebarViewController::SidebarItem> first = SidebarViewController::sidebarSnapshot();
    const QList<SidebarViewController::SidebarItem> second = SidebarViewController::sidebarSnapshot();
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first, second);
    const QStringList keys{"title.origin", "title.kana", "title.lookup", "title.study"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(first[i].type, SidebarItemType::row);
        EXPECT_EQ(first[i].subtitle, std::nullopt);
        EXPECT_EQ(first[i].title, vl::Strings::text(keys[i]));
        EXPECT_FALSE(first[i].image.isNull()) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(first[i].id, first[j].id);
    }
}

// Only raw values 1 and 2 name a type; 3 gives nullopt.
TEST(SidebarRows, ItemTypesComeFromRawValuesUpToTwo) {
    EXPECT_EQ(sidebarItemType(1), SidebarItemType::row);
    EXPECT_EQ(sidebarItemType(2), SidebarItemType::expandableRow);
    EXPECT_EQ(sidebarItemType(3), std::nullopt);
}

}  // namespace
