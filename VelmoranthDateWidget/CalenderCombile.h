#pragma once

#include <CalenderData.h>

// The reading of one date: its weekday, month and day-of-month rows.
struct CalenderCombile {
    CalenderData weekdayData;
    CalenderData monthData;
    CalenderData dayData;
};
