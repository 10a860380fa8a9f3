/*
 * Chooses the WidgetTimelines the program talks to: the one a test handed in while it is set,
 * otherwise a WatchedFileWidgetTimelines on the default folder, made on first use.
 */
#include "WidgetTimelines.h"

#include "WatchedFileWidgetTimelines.h"

namespace vl {

namespace {
WidgetTimelines* testingTimelines = nullptr;
}

WidgetTimelines& WidgetTimelines::shared() {
    if (testingTimelines)
        return *testingTimelines;
    static WatchedFileWidgetTimelines timelines;
    return timelines;
}

void WidgetTimelines::setSharedForTesting(WidgetTimelines* timelines) {
    testingTimelines = timelines;
}

}  // namespace vl
