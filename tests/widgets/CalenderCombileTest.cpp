/*
 * Checks makeCalenderCombile, which maps a moment to its day, month and weekday rows of the
 * calender table. It runs against the fixture database and against altered copies built with
 * content(). Each copy is put in place through DatabaseManager::setSharedForTesting, and the
 * fixture's database is put back afterwards. The tests cover reading at the local date, the tie
 * break between two weekday rows of one name, and which missing rows throw and which only give an
 * empty result.
 */
#include "WidgetFixture.h"

#include <makeCalenderCombile.h>
#include <WidgetFailure.h>

namespace {

using CalenderCombileTest = WidgetFixture;

struct DateCase {
    QDateTime date;
    int weekdayID, monthID, dayID;
};

// Ids: days 1-31, months 32-43, weekdays 44 (Sunday) to 50.
TEST_F(CalenderCombileTest, ReadsMonthDayAndWeekdayOfTheOneLocalDate) {
    // Traced against the id ranges: 2024-01-01 is a Monday, one after Sunday's 44, so 45; January
    // is 32 and the day is 1. 2025-03-30 is a Sunday, so 44, and March is 34.
    const DateCase cases[] = {
        {local(2024, 1, 1, 0, 0), 45, 32, 1},     // a Monday, the first minute of the year
        {local(2024, 2, 29, 12, 0), 48, 33, 29},  // a leap day, Thursday
        {local(2024, 12, 31, 23, 59), 46, 43, 31},
        {local(2025, 3, 30, 8, 0), 44, 34, 30},
    };
    for (const DateCase& c : cases) {
        const std::optional<CalenderCombile> combile = makeCalenderCombile(c.date);
        ASSERT_TRUE(combile) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(combile->weekdayData.id, c.weekdayID) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(combile->monthData.id, c.monthID) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(combile->dayData.id, c.dayID) << c.date.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(CalenderCombileTest, AMomentGivenInAnotherZoneIsReadAtItsLocalDate) {
    const QDateTime moment = local(2024, 12, 31, 23, 30);
    // 23:30 local on 31 December is handed over in UTC. Day 31 and Tuesday still come back, so the
    // moment is read at its local date and not at its UTC date.
    const std::optional<CalenderCombile> combile = makeCalenderCombile(moment.toUTC());
    ASSERT_TRUE(combile);
    EXPECT_EQ(combile->dayData.id, 31);
    EXPECT_EQ(combile->weekdayData.romaji, "kayoubi");
}

TEST_F(CalenderCombileTest, TwoWeekdayRowsOfOneNameGiveTheLowerId) {
    // Tuesday's original row moves to id 60 and a second row with the same kanji is added as 51.
    // Getting 51 shows that the lower id wins, not the row that was there first.
    FixtureDatabase twice = content(
        "UPDATE calender SET id = 60 WHERE id = 46;"
        "INSERT INTO calender (id, type, romaji, kanji, hiragana, kanji_en) "
        "VALUES (51, 2, 'kayoubi2', '火曜日', 'かようび', 'Tuesday again');");
    DatabaseManager manager(twice.path());
    DatabaseManager::setSharedForTesting(&manager);
    const std::optional<CalenderCombile> combile = makeCalenderCombile(local(2024, 12, 31, 9));
    // The shared manager is put back before the ASSERT. Once an ASSERT fails it returns from the
    // test, and the shared pointer would then be left on the local manager after that manager is
    // destroyed.
    DatabaseManager::setSharedForTesting(&database);
    ASSERT_TRUE(combile);
    EXPECT_EQ(combile->weekdayData.id, 51);
}

// Thirty day rows: the 31st of a month has none, every other day still reads.
TEST_F(CalenderCombileTest, MissingRowsFailOnlyTheDatesThatNeedThem) {
    // This removes day 31 and weekday 50. Counting up from Sunday at 44, id 50 is Saturday.
    FixtureDatabase short30 = content("DELETE FROM calender WHERE id = 31; DELETE FROM calender WHERE id = 50;");
    DatabaseManager manager(short30.path());
    DatabaseManager::setSharedForTesting(&manager);
    EXPECT_TRUE(makeCalenderCombile(local(2024, 1, 30, 9)));
    // A missing day row throws WidgetFailure. A missing weekday row makes makeCalenderCombile
    // return an empty optional, and only requireCalenderCombile turns that into a throw.
    EXPECT_THROW(makeCalenderCombile(local(2024, 1, 31, 9)), WidgetFailure);
    // 2024-02-03 is a Saturday, whose row is gone.
    EXPECT_FALSE(makeCalenderCombile(local(2024, 2, 3, 9)).has_value());
    EXPECT_THROW(requireCalenderCombile(local(2024, 2, 3, 9)), WidgetFailure);
    DatabaseManager::setSharedForTesting(&database);
}

}  // namespace
