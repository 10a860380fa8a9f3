/*
 * Gives the first of a month in the clock's year, and that month's length.
 */
#include "DayWheel.h"

QDate dateInCurrentYear(int month, const vl::Clock& clock) {
    return QDate(clock.now().date().year(), month, 1);
}

int daysInCurrentMonth(const QDate& date) {
    return date.daysInMonth();
}
