#pragma once

#include <CalenderData.h>

#include <QList>

// What the numbers-and-dates screen shows of the content: the seven
// weekdays, Sunday first, in the order of the content database.
class NumbersAndDateViewModel {
public:
    QList<CalenderData> weekDays;

    // Keeps the weekday rows of the calendar the brain read at its start.
    void loadWeekDays();
};
