/*
 * Picks a month row, a day row and a weekday row from the calendar table for one date. Month and
 * day rows are found by their position among rows of their type, and the weekday row by matching
 * its kanji to the formatted weekday name.
 */
#include "makeCalenderCombile.h"

#include "DatabaseManager.h"
#include "WidgetFailure.h"

#include <JapaneseFormatting.h>

#include <array>

namespace {

// The n-th row (from 1) of `type`, in table order.
const CalenderData& nthRowOfType(const QList<CalenderData>& rows, int type, int n, const char* what) {
    int seen = 0;
    for (const CalenderData& row : rows) {
        // With n = 3 for March, the third month row in table order is returned, whatever it holds.
        if (row.type == type && ++seen == n)
            return row;
    }
    throw WidgetFailure(QStringLiteral("the calendar table has no %1 row %2").arg(QLatin1String(what)).arg(n));
}

// Each weekday's name is asked of the formatter once per process.
const QString& weekdayName(const QDate& date) {
    static std::array<QString, 7> names;
    // dayOfWeek runs from 1 (Monday) to 7, so the index runs from 0 to 6.
    QString& name = names[size_t(date.dayOfWeek() - 1)];
    // An empty slot means not asked yet, so a name that came back empty is asked for again each
    // time.
    if (name.isEmpty())
        name = japaneseWeekdayName(date);
    return name;
}

}  // namespace

std::optional<CalenderCombile> makeCalenderCombile(const QDateTime& date) {
    const QList<CalenderData>& rows = allCalenderData();
    const QDate day = date.toLocalTime().date();
    // An invalid date stops here, before any row is looked up.
    if (!day.isValid())
        throw WidgetFailure(QStringLiteral("no calendar date for %1").arg(date.toString(Qt::ISODate)));
    const CalenderData& month = nthRowOfType(rows, CalenderData::month, day.month(), "month");
    const CalenderData& dayOfMonth = nthRowOfType(rows, CalenderData::dayOfMonth, day.day(), "day");
    const QString& name = weekdayName(day);
    for (const CalenderData& row : rows) {
        if (row.type == CalenderData::weekday && row.kanji == name)
            return CalenderCombile{row, month, dayOfMonth};
    }
    return std::nullopt;
}

CalenderCombile requireCalenderCombile(const QDateTime& date) {
    if (auto combile = makeCalenderCombile(date))
        return *combile;
    throw WidgetFailure(QStringLiteral("the calendar table has no weekday row for %1")
                            .arg(date.toLocalTime().date().toString(Qt::ISODate)));
}
