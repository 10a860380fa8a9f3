#pragma once

#include "Timeline.h"

#include <functional>

// What a widget's host asks of the widget: an entry to stand in while nothing
// is known, one for the gallery, and the timeline to show on the desktop.
// Every call works synchronously and calls its completion once before it
// returns. A failure (a missing resource or picture, a failed query) throws;
// the host reports it and shows an empty card.
class TimelineProvider {
public:
    virtual ~TimelineProvider() = default;

    virtual TimelineEntryPointer placeholder() = 0;
    virtual void getSnapshot(const std::function<void(TimelineEntryPointer)>& completion) = 0;
    virtual void getTimeline(const std::function<void(Timeline)>& completion) = 0;
};
