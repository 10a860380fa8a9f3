/*
 * Steps forward from the start in whole hours of elapsed time, timelineHours steps in all, and
 * adds a local midnight that falls strictly between two steps, tagged with the earlier step's
 * number.
 */
#include "TimelineMoments.h"

#include "WidgetFailure.h"

namespace {

constexpr qint64 secondsPerHour = 3600;

}  // namespace

QList<TimelineMoment> timelineMoments(const QDateTime& start) {
    QList<TimelineMoment> moments;
    const QDateTime first = start.toLocalTime();
    for (int hour = 0; hour < timelineHours; ++hour) {
        const QDateTime date = first.addSecs(hour * secondsPerHour);
        if (!date.isValid())
            throw WidgetFailure(QStringLiteral("no date %1 hours after %2").arg(hour).arg(start.toString(Qt::ISODate)));
        if (hour > 0) {
            const QDateTime& previous = moments.last().date;
            // Midnight starting the day after the previous moment, and it is dropped if invalid.
            // Example: a start at 22:30 gives 22:30 (0), 23:30 (1), 00:00 (1), 00:30 (2).
            const QDateTime midnight(previous.date().addDays(1), QTime(0, 0), Qt::LocalTime);
            if (midnight.isValid() && midnight > previous && midnight < date)
                moments << TimelineMoment{midnight, moments.last().hour};
        }
        moments << TimelineMoment{date, hour};
    }
    return moments;
}
