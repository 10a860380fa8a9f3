#pragma once

#include <Clock.h>

#include <QDate>

// What the picker's day wheel needs: always the Gregorian calendar, in the
// current year of `clock`.

// The first day of `month` in the current year.
QDate dateInCurrentYear(int month, const vl::Clock& clock = vl::Clock::system());

// How many days the month of `date` has (28 to 31).
int daysInCurrentMonth(const QDate& date);
