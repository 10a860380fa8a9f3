#pragma once

#include "CalenderCombile.h"

#include <QDateTime>

#include <optional>

// The calendar rows that read the local Gregorian date of `date`: the
// month-th month row, the day-th day row and the first weekday row whose
// kanji is the date's full Japanese weekday name. Month, day and weekday all
// come from that one date. None when no weekday row has the name; throws
// WidgetFailure when the table has too few month or day rows.
std::optional<CalenderCombile> makeCalenderCombile(const QDateTime& date);

// The same, for callers that cannot go on without it: no weekday row throws
// WidgetFailure too.
CalenderCombile requireCalenderCombile(const QDateTime& date);
