/*
 * Checks the weekday strip of the numbers-and-date screen: the view model's seven weekday rows,
 * which card a WeekDayListCell lifts for the day it reads from an injected vl::ManualClock, when
 * the strip scrolls to its last card, and that a clicked card plays its sound. SetUp points
 * strings, settings and sound at test doubles and TearDown undoes them, so each test starts with
 * the English table, a settings file in a fresh temporary folder, and a recording player that
 * appends each played file name to played. Cards are read back through the strip's collection
 * view, section 0, items 0 to 6.
 */
#include "NumbersAndDateController.h"
#include "NumbersAndDateViewModel.h"
#include "WeekDayCell.h"
#include "WeekDayListCell.h"

#include <CollectionView.h>
#include <RecordingPlayer.h>
#include <SettingsSuite.h>
#include <Sound.h>
#include <Strings.h>

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WeekdaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        vl::Strings::setTableForTesting("en");
        vl::SettingsSuite::setStandardForTesting(&settings);
        Sound::resetForTesting();
        Sound::setPlayerKind(RecordingPlayer::kind(played));
        viewModel.loadWeekDays();
        // The assertion in SetUp stops the test unless there are exactly seven rows, which keeps
        // the indexes 0 to 6 used below in range.
        ASSERT_EQ(viewModel.weekDays.size(), 7);
    }
    void TearDown() override {
        Sound::resetForTesting();
        vl::SettingsSuite::setStandardForTesting(nullptr);
        vl::Strings::setTableForTesting({});
    }

    // Looks up the cell at section 0 and the given item. qobject_cast gives null when no
    // WeekDayCell is there, so callers size the strip before asking for cells.
    static WeekDayCell* card(const WeekDayListCell& list, int item) {
        return qobject_cast<WeekDayCell*>(list.collectionView()->cellForItem({0, item}));
    }
    // Collects the kanji of highlighted cards in item order. An empty list means no card is
    // lifted, and two entries mean two are.
    static QStringList lifted(const WeekDayListCell& list) {
        QStringList names;
        for (int item = 0; item < list.weekdays().size(); ++item) {
            if (card(list, item)->isHighlighted())
                names << card(list, item)->weekDay()->kanji;
        }
        return names;
    }

    // The folder is declared before settings because members are built in declaration order, and
    // the settings file path is taken from the folder.
    QTemporaryDir folder;
    vl::SettingsSuite settings{folder.filePath("standard.json")};
    QStringList played;
    NumbersAndDateViewModel viewModel;
};

TEST_F(WeekdaysTest, TheContentGivesTheSevenWeekdaysSundayFirst) {
    QStringList names;
    for (const CalenderData& day : viewModel.weekDays)
        names << day.kanji;
    EXPECT_EQ(names, (QStringList{"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"}));
}

TEST_F(WeekdaysTest, OnlyTodaysCardIsLifted) {
    struct Case {
        QDateTime now;
        const char* today;
    };
    const Case cases[] = {
        {QDateTime(QDate(2027, 3, 1), QTime(9, 0)), "月曜日"},
        {QDateTime(QDate(2027, 3, 6), QTime(23, 59, 59)), "土曜日"},
        {QDateTime(QDate(2027, 3, 7), QTime(0, 0, 1)), "日曜日"},
    };
    for (const Case& c : cases) {
        // Each case builds its own clock and strip, so a highlight from one case cannot carry into
        // the next.
        const vl::ManualClock clock(c.now);
        WeekDayListCell list(nullptr, clock);
        list.resize(900, WeekDayListCell::oneRowHeight);
        list.setWeekdays(viewModel.weekDays);
        // Streaming the clock time makes a failing case name itself.
        EXPECT_EQ(lifted(list), QStringList{QString::fromUtf8(c.today)}) << c.now.toString().toStdString();
    }
}

// The strip is reloaded each time the screen lays it out again; a reload
// after midnight lifts the new day, however long the program stayed open.
TEST_F(WeekdaysTest, AReloadAfterMidnightLiftsTheNewDay) {
    vl::ManualClock clock(QDateTime(QDate(2027, 3, 6), QTime(23, 59, 59)));
    WeekDayListCell list(nullptr, clock);
    list.resize(900, WeekDayListCell::oneRowHeight);
    list.setWeekdays(viewModel.weekDays);
    ASSERT_EQ(lifted(list), QStringList{QString::fromUtf8("土曜日")});

    // The clock moves from Saturday 23:59:59 to Sunday 00:00:01. The second setWeekdays is the
    // step that reads the clock again.
    clock.advance(2);
    list.setWeekdays(viewModel.weekDays);

    EXPECT_EQ(lifted(list), QStringList{QString::fromUtf8("日曜日")});
}

// The last card of a narrow strip stands beyond its right edge; on its day
// the strip scrolls to it, at any width; on another day it stays put.
TEST_F(WeekdaysTest, TheStripScrollsToTodayOnlyWhenTodayIsTheLastCard) {
    struct Case {
        QDate today;
        bool twoRows;
        bool scrolls;
    };
    const Case cases[] = {
        {QDate(2027, 3, 6), false, true},   // Saturday, last of one row
        {QDate(2027, 3, 3), true, true},    // Wednesday, top right of two rows
        {QDate(2027, 3, 5), false, false},  // Friday
        {QDate(2027, 3, 6), true, false},   // Saturday, in the middle of two rows
    };
    for (const Case& c : cases) {
        const vl::ManualClock clock(QDateTime(c.today, QTime(0, 0, 1)));
        WeekDayListCell list(nullptr, clock);
        const int height = c.twoRows ? WeekDayListCell::twoRowHeight : WeekDayListCell::oneRowHeight;
        // Two rows use widths 300 then 250, and one row uses 500 then 400. Both widths are
        // checked, so the scrolled position must survive a resize.
        list.resize(c.twoRows ? 300 : 500, height);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        // With two rows the controller's order changes which day sits at item 6. Going by the
        // cases, Wednesday sits there, while Saturday lands mid-strip.
        list.setWeekdays(c.twoRows ? NumbersAndDateController::twoRowOrder(viewModel.weekDays) : viewModel.weekDays);

        vl::CollectionView* strip = list.collectionView();
        for (const int width : {c.twoRows ? 300 : 500, c.twoRows ? 250 : 400}) {
            list.resize(width, height);
            const int left = strip->contentOffset().x();
            const QRect last = strip->frameForItem({0, 6});
            // Item 6 counts as shown only when its whole frame lies between the content offset and
            // the offset plus the viewport width. For example, with offset 0 and a 400-wide
            // viewport, a card from 380 to 470 is not shown.
            const bool shown = last.left() >= left && last.right() < left + strip->viewport()->width();
            EXPECT_EQ(shown, c.scrolls) << c.today.toString().toStdString() << ' ' << width;
            // On days when the strip does not scroll, the offset must be exactly 0, not merely
            // short of the last card.
            if (!c.scrolls) {
                EXPECT_EQ(left, 0);
            }
        }
    }
}

TEST_F(WeekdaysTest, AReusedCardIsLiftedOnlyWhenItShowsToday) {
    WeekDayCell cell;
    // Index 1 is Monday in the Sunday-first order. The highlight is set by hand here, without a
    // clock.
    cell.setWeekDay(viewModel.weekDays[1]);
    cell.highlightToday();
    cell.prepareForReuse();
    cell.setWeekDay(viewModel.weekDays[2]);
    // After prepareForReuse and a new weekday, the Monday highlight must not stick to the Tuesday
    // card.
    EXPECT_FALSE(cell.isHighlighted());
}

TEST_F(WeekdaysTest, AClickedCardSaysItsWeekdayOnce) {
    // Any day will do here; only the click matters.
    const vl::ManualClock clock;
    WeekDayListCell list(nullptr, clock);
    list.resize(900, WeekDayListCell::oneRowHeight);
    list.setWeekdays(viewModel.weekDays);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    WeekDayCell* monday = card(list, 1);
    QTest::mouseClick(monday, Qt::LeftButton, {}, monday->rect().center());
    // The expected file name is built from the weekday's id. bundleURL returns an optional, which
    // is asserted present first. played must hold exactly one entry, so one click plays one sound.
    const auto expected = Sound::bundleURL(QStringLiteral("calender_%1.mp3").arg(viewModel.weekDays[1].id));
    ASSERT_TRUE(expected);
    EXPECT_EQ(played, QStringList{expected->fileName()});
}

}  // namespace
