#pragma once

#include "CalenderCombile.h"
#include "TimelineEntry.h"

// An entry of the date widget: a moment and the rows that read its date.
struct SimpleEntry : TimelineEntry {
    SimpleEntry(QDateTime date, CalenderCombile calendar)
        : TimelineEntry(std::move(date)), calendar(std::move(calendar)) {}

    CalenderCombile calendar;
};
