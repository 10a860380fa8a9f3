#pragma once

#include "SimpleEntry.h"
#include "WidgetEntryView.h"

// The date widget's card: the weekday with its picture (small), or the
// weekday, month and day with their readings beside the picture (medium).
class VelmoranthDateWidgetEntryView : public WidgetEntryView {
public:
    // Throws WidgetFailure when a picture of the weekday is missing.
    VelmoranthDateWidgetEntryView(const SimpleEntry& entry, WidgetFamily family, QWidget* parent = nullptr);

    // In English the month's kanji and its English name; otherwise its kanji
    // and its traditional name.
    static QString monthTitle(const CalenderCombile& calendar);
    // In English the day's kanji and its English name; otherwise its kanji alone.
    static QString dayTitle(const CalenderCombile& calendar);

private:
    void buildSmall(const CalenderData& weekday);
    void buildMedium(const CalenderCombile& calendar);
};
