#pragma once

#include <HorizontalStripLayout.h>

// The weekday strip's layout: cards 93 x 123 in columns 20 apart, 15 points
// in from either end; a strip 266 high holds two rows 10 apart, filled
// column by column.
class WeekdayListLayout : public vl::HorizontalStripLayout {
public:
    WeekdayListLayout() {
        itemSize = QSizeF(93, 123);
        itemSpacing = 20;
        rowSpacing = 10;
        sectionInset = QMarginsF(15, 0, 15, 0);
    }
};
