#pragma once

#include <VerticalFlowLayout.h>

// The history rows one under another, 20 apart, with 5 above the first and
// 25 below the last of each section. The Today screen lays out its whole
// collection with it and sizes its sections through sizeForItem and
// insetForSection; the article list takes rows of the cell's own height.
class HistoryLayout : public vl::VerticalFlowLayout {
public:
    static constexpr qreal lineSpacing = 20;
    static constexpr QMarginsF inset{0, 5, 0, 25};

    HistoryLayout();
};
