#pragma once

#include "TimelineEntry.h"
#include "WidgetFailure.h"

// `entry` as the entry type a widget's view draws; an entry of another widget
// is a failure rather than a misread.
template <typename Entry>
const Entry& entryOfType(const TimelineEntry& entry) {
    if (const auto* typed = dynamic_cast<const Entry*>(&entry))
        return *typed;
    throw WidgetFailure(QStringLiteral("an entry of another widget"));
}
