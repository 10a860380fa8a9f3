/*
 * Checks NumbersAndDateController, a collection view with weekday, number and date sections under
 * small headers. The tests cover the headers, the translators' alignment, Tab reach of the
 * readings, room under a floating tab bar, the one- or two-row weekday strip, the narrow strip's
 * opening offset, and the date card with its picker. The fixture's screen reads a ManualClock set
 * to 10:00 on 31 January 2027, so the date card opens on 1/31. showAt() sizes the screen before
 * showing it; some tests build their own controller or tab bar.
 */
#include "DateCell.h"
#include "KeyboardReach.h"
#include "NumberTranslateCell.h"
#include "NumbersAndDateController.h"
#include "VLPickerView.h"
#include "WeekDayListCell.h"

#include <CollectionView.h>
#include <DetailsLink.h>
#include <PickerWheel.h>
#include <PropertyAnimator.h>
#include <SettingsSuite.h>
#include <Strings.h>
#include <VLFloatingTabBar.h>
#include <VLInteractiveCell.h>
#include <VLTabBarController.h>
#include <VLTodaySmallHeaderView.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NumbersAndDateScreenTest : public ::testing::Test {
protected:
    void SetUp() override { vl::Strings::setTableForTesting("en"); }
    void TearDown() override { vl::Strings::setTableForTesting({}); }

    void showAt(int width) {
        screen.resize(width, 900);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    }
    QStringList shownWeekdays() const {
        // The weekday kanji in the order the strip holds them, which differs between one row and
        // two.
        QStringList names;
        auto* list = qobject_cast<WeekDayListCell*>(screen.cell(NumbersAndDateController::weekdaySection));
        for (const CalenderData& day : list->weekdays())
            names << day.kanji;
        return names;
    }

    vl::ManualClock clock{QDateTime(QDate(2027, 1, 31), QTime(10, 0))};
    NumbersAndDateController screen{nullptr, clock};
};

TEST_F(NumbersAndDateScreenTest, ThreeSectionsUnderTitlesWithoutADetailsLink) {
    showAt(600);
    const char* titles[] = {"title.weekday", "title.numbers", "title.date"};
    // Goes up to sectionCount, which titles matches with its three keys.
    for (int section = 0; section < NumbersAndDateController::sectionCount; ++section) {
        auto* header = qobject_cast<VLTodaySmallHeaderView*>(screen.collectionView()->headerForSection(section));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->titleLabel()->text(), vl::Strings::text(titles[section]));
        EXPECT_FALSE(header->detailsContainer()->isVisible());
    }
}

TEST_F(NumbersAndDateScreenTest, TheTranslatorsLineUpWithTheSectionTitles) {
    showAt(600);
    for (const auto section : {NumbersAndDateController::numberSection, NumbersAndDateController::dateSection}) {
        auto* header = qobject_cast<VLTodaySmallHeaderView*>(screen.collectionView()->headerForSection(section));
        // Both sides are measured in the screen's coordinates: the card starts at the title's left
        // edge and leaves the same margin on the right.
        const int titleLeft = header->titleLabel()->mapTo(&screen, QPoint(0, 0)).x();
        const QRect cell(screen.cell(section)->mapTo(&screen, QPoint(0, 0)), screen.cell(section)->size());
        EXPECT_EQ(cell.left(), titleLeft) << section;
        // QRect::right() is left + width − 1, hence the − 1. For example, with a 600-wide viewport
        // and the title at 16, the card must end at 583.
        EXPECT_EQ(screen.collectionView()->viewport()->width() - 1 - cell.right(), titleLeft) << section;
    }
}

// The readings copy what they hold: Tab passes over them while they only
// show the hint, and reaches them, with a ring, once they read a number.
TEST_F(NumbersAndDateScreenTest, TabReachesTheReadingsOnlyWhenTheyHoldANumber) {
    showAt(600);
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    auto* numbers = qobject_cast<NumberTranslateCell*>(screen.cell(NumbersAndDateController::numberSection));
    ASSERT_NE(numbers, nullptr);
    QWidget* readings = numbers->stackContainerView();

    EXPECT_TRUE(everyControlReachable(&screen));
    // While the readings show only the hint, they are out of the Tab order, yet every other
    // control stays reachable.
    EXPECT_FALSE(KeyboardReach(&screen).reached().contains(readings));

    QTest::keyClicks(numbers->numberTextField(), "12");
    EXPECT_TRUE(everyControlReachable(&screen));
    EXPECT_TRUE(KeyboardReach(&screen).reached().contains(readings));
}

// The room under the dates lets them scroll clear of the floating tab bar;
// where no bar floats (beside the sidebar) it would only add a scroll bar to
// a screen that fits.
TEST_F(NumbersAndDateScreenTest, RoomUnderTheDatesOnlyWhileTheTabBarShowsOverThem) {
    showAt(600);
    // Without a tab bar, the screen fits in 900 pixels and cannot scroll.
    EXPECT_EQ(screen.collectionView()->verticalScrollBar()->maximum(), 0);

    QTemporaryDir folder;
    // The tab bar controller reads standard settings, which here come from a file in a temporary
    // folder. The inner block destroys the tabs before the override is cleared.
    vl::SettingsSuite settings(folder.filePath("standard.json"));
    vl::SettingsSuite::setStandardForTesting(&settings);
    {
        VLTabBarController tabs;
        auto* numbers = new NumbersAndDateController(nullptr, clock);
        tabs.addTab(numbers, {"Look up", {}, {}});
        tabs.resize(600, 900);
        tabs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
        QScrollBar* bar = numbers->collectionView()->verticalScrollBar();
        // Scrolled to the bottom, the date card must end above the floating bar's top edge.
        bar->setValue(bar->maximum());
        const QWidget* date = numbers->cell(NumbersAndDateController::dateSection);
        EXPECT_LT(date->mapTo(&tabs, QPoint(0, date->height())).y(), tabs.tabBarView()->geometry().top());

        tabs.tabBarView()->hide();
        // Hiding the bar and resizing by one pixel lays the list out again, and then no scroll
        // room is left.
        tabs.resize(600, 901);
        EXPECT_EQ(bar->maximum(), 0);
    }
    vl::SettingsSuite::setStandardForTesting(nullptr);
}

// Where seven cards do not fit a row, the first four stand on top.
TEST_F(NumbersAndDateScreenTest, TheWeekdaysTakeOneRowWhereTheyFitElseTwo) {
    showAt(600);
    // At 600 wide the seven cards take two rows, in twoRowOrder: Sunday, Thursday, Monday, Friday,
    // Tuesday, Saturday, Wednesday. At 1000 wide they take one row in week order.
    EXPECT_EQ(screen.collectionView()->frameForItem({0, 0}).height(), WeekDayListCell::twoRowHeight);
    EXPECT_EQ(shownWeekdays(), (QStringList{"日曜日", "木曜日", "月曜日", "金曜日", "火曜日", "土曜日", "水曜日"}));

    screen.resize(1000, 900);
    EXPECT_EQ(screen.collectionView()->frameForItem({0, 0}).height(), WeekDayListCell::oneRowHeight);
    EXPECT_EQ(shownWeekdays(), (QStringList{"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"}));
}

// On a Wednesday the top right card of the two-row strip is today's: a screen
// too narrow for the four columns opens with that card in view.
TEST_F(NumbersAndDateScreenTest, ANarrowScreenOpensWithTheLastCardInViewOnItsDay) {
    // 3 March 2027 is a Wednesday, which the two-row order puts last at index 6. At 400 wide that
    // card reaches past the viewport, so the strip must open scrolled to show it entirely.
    const vl::ManualClock wednesday(QDateTime(QDate(2027, 3, 3), QTime(0, 0, 1)));
    NumbersAndDateController narrow(nullptr, wednesday);
    narrow.resize(400, 900);
    narrow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&narrow));
    auto* list = qobject_cast<WeekDayListCell*>(narrow.cell(NumbersAndDateController::weekdaySection));
    ASSERT_NE(list, nullptr);
    vl::CollectionView* strip = list->collectionView();
    const QRect last = strip->frameForItem({0, 6});
    ASSERT_GT(last.right(), strip->viewport()->width());
    const int left = strip->contentOffset().x();
    EXPECT_GE(last.left(), left);
    EXPECT_LT(last.right(), left + strip->viewport()->width());
}

TEST_F(NumbersAndDateScreenTest, TheDateOpensThePickerWhoseWheelsSetTheCard) {
    showAt(800);
    auto* date = qobject_cast<DateCell*>(screen.cell(NumbersAndDateController::dateSection));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->pickedDate(), (QuickLookTime{1, 31}));

    screen.collectionView()->selectItem({NumbersAndDateController::dateSection, 0});
    // Selecting the date item shows the picker over the whole screen, at the card's date.
    VLPickerView* picker = screen.datePickerView();
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->geometry(), screen.rect());
    EXPECT_EQ(picker->currentDate(), date->pickedDate());

    QTest::keyClick(picker->monthWheel(), Qt::Key_Down);
    // Down on the month wheel moves 1/31 to February, and the card comes back to 2/28 because 2027
    // is not a leap year.
    EXPECT_EQ(date->pickedDate(), (QuickLookTime{2, 28}));

    // A reload hands the picker to the card again, at the card's date.
    screen.collectionView()->reloadData();
    EXPECT_EQ(picker->currentDate(), (QuickLookTime{2, 28}));

    // Escape hides the picker and returns focus to the date item once the fade is completed.
    QTest::keyClick(picker->monthWheel(), Qt::Key_Escape);
    picker->animatorHide()->setFractionComplete(1.0);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(screen.collectionView()->focusedIndexPath(), (vl::IndexPath{NumbersAndDateController::dateSection, 0}));
}

TEST(WeekRowTest, TwoRowOrderPutsTheFirstFourOnTop) {
    QList<CalenderData> days;
    for (int id = 1; id <= 7; ++id) {
        CalenderData day;
        day.id = id;
        days << day;
    }
    QList<int> ids;
    for (const CalenderData& day : NumbersAndDateController::twoRowOrder(days))
        ids << day.id;
    // Ids 1–4 form the top row and 5–7 the bottom row, interleaved column by column: 1, 5, 2, 6,
    // 3, 7, 4.
    EXPECT_EQ(ids, (QList<int>{1, 5, 2, 6, 3, 7, 4}));
    // One row needs more than 800 pixels: 800 gives two rows, 801 gives one.
    EXPECT_FALSE(NumbersAndDateController::fitsOneWeekRow(800));
    EXPECT_TRUE(NumbersAndDateController::fitsOneWeekRow(801));
}

}  // namespace
