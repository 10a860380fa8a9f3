#pragma once

#include <HorizontalStripLayout.h>

// The training strip's layout: cards 114 x 151, 20 apart, 20 points in from
// the left and 28 from the right, in one row that scrolls sideways.
class TrainningCardFlowLayout : public vl::HorizontalStripLayout {
public:
    TrainningCardFlowLayout() {
        itemSize = QSizeF(114, 151);
        itemSpacing = 20;
        sectionInset = QMarginsF(20, 0, 28, 0);
    }
};
