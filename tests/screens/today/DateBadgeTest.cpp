/*
 * Tests VLSmallCalenderHintView, a badge that shows a date as two Japanese lines built from
 * calendar rows. It reads the time from an injected vl::ManualClock and times its midnight refresh
 * on a vl::ManualScheduler bound to that clock. The parameterised suites check the text for fixed
 * moments and the turn-over at and after midnight. Other tests check that a destroyed badge leaves
 * no scheduled work, that the static firstLine falls back when rows are missing, and the badge's
 * size. Each test builds clock, scheduler and scope in that order, since the scheduler reads the
 * clock and the scope installs the scheduler.
 */
#include "VLSmallCalenderHintView.h"

#include <ManualScheduler.h>
#include <ScopedScheduler.h>

#include <QLabel>

#include <ostream>
#include <gtest/gtest.h>

namespace {

// Defaults to 09:30 so a case can name just a date.
QDateTime at(int year, int month, int day, const QTime& time = QTime(9, 30)) {
    return QDateTime(QDate(year, month, day), time);
}

struct BadgeCase {
    QDateTime moment;
    const char* firstLine;
    const char* secondLine;
};

// Lets gtest name a failing parameter by its ISO moment instead of raw bytes.
void PrintTo(const BadgeCase& c, std::ostream* out) {
    *out << c.moment.toString(Qt::ISODate).toStdString();
}

class DateBadgeTest : public ::testing::TestWithParam<BadgeCase> {};

// Read from the shipped calendar rows.
TEST_P(DateBadgeTest, ReadsTheDateInJapanese) {
    vl::ManualClock clock(GetParam().moment);
    vl::ManualScheduler scheduler(&clock);
    vl::ScopedScheduler scope(scheduler);
    VLSmallCalenderHintView badge(nullptr, clock);
    EXPECT_EQ(badge.firstLineLabel()->text(), QString::fromUtf8(GetParam().firstLine));
    EXPECT_EQ(badge.secondLineLabel()->text(), QString::fromUtf8(GetParam().secondLine));
}

// The cases cover a start at midnight, a month's last day, a leap day, and the final second of a
// year.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateBadgeTest,
    ::testing::Values(BadgeCase{at(2027, 1, 1, QTime(0, 0)), "睦月 一日", "金曜日"},
                      BadgeCase{at(2027, 3, 31), "弥生 三十一日", "水曜日"},
                      BadgeCase{at(2028, 2, 29), "如月 二十九日", "火曜日"},
                      BadgeCase{at(2027, 12, 31, QTime(23, 59, 59)), "師走 三十一日", "金曜日"}));

struct MidnightCase {
    QDateTime lastSecond;
    const char* firstLine;
    const char* secondLine;
};

void PrintTo(const MidnightCase& c, std::ostream* out) {
    *out << c.lastSecond.toString(Qt::ISODate).toStdString();
}

class DateBadgeMidnightTest : public ::testing::TestWithParam<MidnightCase> {};

TEST_P(DateBadgeMidnightTest, TurnsOverAtMidnightAndEveryMidnightAfter) {
    vl::ManualClock clock(GetParam().lastSecond);
    vl::ManualScheduler scheduler(&clock);
    vl::ScopedScheduler scope(scheduler);
    VLSmallCalenderHintView badge(nullptr, clock);
    const QString before = badge.firstLineLabel()->text();

    // From the last second, 0.999 seconds keeps the old date. The extra 0.001 reaches midnight
    // exactly, and the badge turns to the next day.
    scheduler.advance(0.999);
    EXPECT_EQ(badge.firstLineLabel()->text(), before);
    scheduler.advance(0.001);
    EXPECT_EQ(badge.shownDate(), GetParam().lastSecond.date().addDays(1));
    EXPECT_EQ(badge.firstLineLabel()->text(), QString::fromUtf8(GetParam().firstLine));
    EXPECT_EQ(badge.secondLineLabel()->text(), QString::fromUtf8(GetParam().secondLine));

    // A further full day moves the badge on again. Exactly one task stays pending, so each refresh
    // leaves one follow-up and none pile up.
    scheduler.advance(24 * 60 * 60);
    EXPECT_EQ(badge.shownDate(), GetParam().lastSecond.date().addDays(2));
    EXPECT_EQ(scheduler.pendingCount(), 1);
}

// One case crosses a month end, the other a year end.
INSTANTIATE_TEST_SUITE_P(LastDays, DateBadgeMidnightTest,
                         ::testing::Values(MidnightCase{at(2027, 1, 31, QTime(23, 59, 59)), "如月 一日", "月曜日"},
                                           MidnightCase{at(2027, 12, 31, QTime(23, 59, 59)), "睦月 一日", "土曜日"}));

TEST(DateBadge, BadgeGoneBeforeMidnightLeavesNothingBehind) {
    vl::ManualClock clock(at(2027, 5, 5, QTime(23, 0)));
    vl::ManualScheduler scheduler(&clock);
    vl::ScopedScheduler scope(scheduler);
    auto badge = std::make_unique<VLSmallCalenderHintView>(nullptr, clock);
    // Destroying the badge before its midnight must take its scheduled refresh with it, leaving
    // zero pending tasks.
    badge.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// Builds one calendar row; the traditional name is left empty unless given.
CalenderData row(int type, const QString& kanji, std::optional<QString> traditionalName = std::nullopt) {
    CalenderData data;
    data.type = type;
    data.kanji = kanji;
    data.traditional_name = std::move(traditionalName);
    return data;
}

TEST(DateBadge, FirstLineFallsBackToTheMonthsKanjiAndSpelledOutDays) {
    // Two day rows, two month rows of which only the second has a traditional name, and one
    // weekday row.
    const QList<CalenderData> rows{row(CalenderData::dayOfMonth, "一日"), row(CalenderData::dayOfMonth, "二日"),
                                   row(CalenderData::month, "一月"), row(CalenderData::month, "二月", "如月"),
                                   row(CalenderData::weekday, "日曜日")};
    struct Case {
        QDate date;
        const char* expected;
    };
    const Case cases[] = {
        {QDate(2027, 1, 2), "一月 二日"},     // no traditional name: the month's own kanji
        {QDate(2027, 2, 1), "如月 一日"},     // a name and one blank, nothing else
        {QDate(2027, 2, 3), "如月 三日"},     // no row for the day
        {QDate(2027, 11, 23), "十一月 二十三日"},  // no rows at all
    };
    // Passing the row list directly means firstLine needs no clock or scheduler.
    for (const Case& c : cases)
        EXPECT_EQ(VLSmallCalenderHintView::firstLine(c.date, rows), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(DateBadge, GrowsToFitTheLongestDate) {
    vl::ManualClock clock(at(2027, 10, 28));
    vl::ManualScheduler scheduler(&clock);
    vl::ScopedScheduler scope(scheduler);
    VLSmallCalenderHintView badge(nullptr, clock);
    // The badge must be at least as wide as this long first line and never smaller than
    // minimumBadgeSize in either direction.
    ASSERT_EQ(badge.firstLineLabel()->text(), QString::fromUtf8("神無月 二十八日"));
    EXPECT_GE(badge.sizeHint().width(), badge.firstLineLabel()->sizeHint().width());
    EXPECT_GE(badge.sizeHint().width(), VLSmallCalenderHintView::minimumBadgeSize.width());
    EXPECT_GE(badge.sizeHint().height(), VLSmallCalenderHintView::minimumBadgeSize.height());
}

}  // namespace
