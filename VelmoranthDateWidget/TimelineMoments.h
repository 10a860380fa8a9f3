#pragma once

#include <QDateTime>
#include <QList>

// A moment of a widget's timeline and the hourly step it belongs to.
struct TimelineMoment {
    QDateTime date;
    int hour = 0;
};

// The moments of a timeline requested at `start`: `start` and each of the
// next four hours, and every local midnight between two of them (with the
// step of the hour before it), so that a new day shows from its first
// minute. In date order, in local time.
QList<TimelineMoment> timelineMoments(const QDateTime& start);

// The number of hourly steps of a timeline.
constexpr int timelineHours = 5;
