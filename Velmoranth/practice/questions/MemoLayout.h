#pragma once

#include "VerticalFlowLayout.h"

// The grid of the choice screen: capsules one under the other down the middle.
class MemoLayout : public vl::VerticalFlowLayout {
public:
    static constexpr qreal insetWidth = 252;
    static constexpr qreal maximumItemWidth = 320;
    static constexpr qreal itemHeight = 70;

    MemoLayout();
    // Items as wide as the grid allows up to 320, side insets that leave 252
    // in the middle, 70 above the first row and 20 below the last.
    void prepare(qreal width) override;
};
