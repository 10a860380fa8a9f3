#pragma once

#include <QString>

namespace vl {

// Asks the desktop widget host to reload the timelines of one widget kind
// ("com.velmoranth.word"), as the program does after handing it new data.
class WidgetTimelines {
public:
    virtual ~WidgetTimelines() = default;
    virtual void reloadTimelines(const QString& kind) = 0;

    // The program's: a WatchedFileWidgetTimelines on its default folder.
    static WidgetTimelines& shared();
    // Tests hand in their own; null returns to the program's.
    static void setSharedForTesting(WidgetTimelines* timelines);
};

}  // namespace vl
