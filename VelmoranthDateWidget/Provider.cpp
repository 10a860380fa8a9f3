/*
 * Builds the date widget's entries by pairing a local moment with requireCalenderCombile of that
 * same moment, and hands each result to its completion once, before returning.
 */
#include "Provider.h"

#include "makeCalenderCombile.h"
#include "SimpleEntry.h"
#include "TimelineMoments.h"

TimelineEntryPointer Provider::placeholder() {
    const QDateTime now = m_clock.now().toLocalTime();
    return std::make_shared<SimpleEntry>(now, requireCalenderCombile(now));
}

void Provider::getSnapshot(const std::function<void(TimelineEntryPointer)>& completion) { completion(placeholder()); }

void Provider::getTimeline(const std::function<void(Timeline)>& completion) {
    Timeline timeline;
    // The raw clock value is passed because timelineMoments converts it to local time itself.
    for (const TimelineMoment& moment : timelineMoments(m_clock.now()))
        timeline.entries << std::make_shared<SimpleEntry>(moment.date, requireCalenderCombile(moment.date));
    completion(std::move(timeline));
}
