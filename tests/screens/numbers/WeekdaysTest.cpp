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
        ASSERT_EQ(viewModel.weekDays.size(), 7);
    }
    void TearDown() override {
        Sound::resetForTesting();
        vl::SettingsSuite::setStandardForTesting(nullptr);
        vl::Strings::setTableForTesting({});
    }

    static WeekDayCell* card(const WeekDayListCell& list, int item) {
        return qobject_cast<WeekDayCell*>(list.collectionView()->cellForItem({0, item}));
    }
    static QStringList lifted(const WeekDayListCell& list) {
        QStringList names;
        for (int item = 0; item < list.weekdays().size(); ++item) {
            if (card(list, item)->isHighlighted())
                names << card(list, item)->weekDay()->kanji;
        }
        return names;
    }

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
        const vl::ManualClock clock(c.now);
        WeekDayListCell list(nullptr, clock);
        list.resize(900, WeekDayListCell::oneRowHeight);
        list.setWeekdays(viewModel.weekDays);
        EXPECT_EQ(lifted(list), QStringList{QString::fromUtf8(c.today)}) << c.now.toString().toStdString();
    }
}

TEST_F(WeekdaysTest, AReusedCardIsLiftedOnlyWhenItShowsToday) {
    WeekDayCell cell;
    cell.setWeekDay(viewModel.weekDays[1]);
    cell.highlightToday();
    cell.prepareForReuse();
    cell.setWeekDay(viewModel.weekDays[2]);
    EXPECT_FALSE(cell.isHighlighted());
}

TEST_F(WeekdaysTest, AClickedCardSaysItsWeekdayOnce) {
    const vl::ManualClock clock;
    WeekDayListCell list(nullptr, clock);
    list.resize(900, WeekDayListCell::oneRowHeight);
    list.setWeekdays(viewModel.weekDays);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    WeekDayCell* monday = card(list, 1);
    QTest::mouseClick(monday, Qt::LeftButton, {}, monday->rect().center());
    const auto expected = Sound::bundleURL(QStringLiteral("calender_%1.mp3").arg(viewModel.weekDays[1].id));
    ASSERT_TRUE(expected);
    EXPECT_EQ(played, QStringList{expected->fileName()});
}

}  // namespace
