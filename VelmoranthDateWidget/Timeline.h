#pragma once

#include "TimelineEntry.h"

#include <QList>

// When the host asks a provider for the next timeline.
enum class TimelineReloadPolicy {
    // Once the last entry's date has passed.
    atEnd,
};

// The entries a widget shows, in date order, and when to ask for more.
struct Timeline {
    QList<TimelineEntryPointer> entries;
    TimelineReloadPolicy policy = TimelineReloadPolicy::atEnd;
};
