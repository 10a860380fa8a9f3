#pragma once

#include <QDateTime>

#include <memory>

// One entry of a widget's timeline: what the widget shows from `date` on.
// Each widget's entry type derives from it.
struct TimelineEntry {
    explicit TimelineEntry(QDateTime date) : date(std::move(date)) {}
    virtual ~TimelineEntry() = default;

    QDateTime date;
};

using TimelineEntryPointer = std::shared_ptr<const TimelineEntry>;
