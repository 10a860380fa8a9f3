#pragma once

// A month (1 to 12) and a day of that month (from 1), as the date card shows
// them and the month-day picker sets them.
struct QuickLookTime {
    int month = 1;
    int day = 1;

    bool operator==(const QuickLookTime&) const = default;
};
