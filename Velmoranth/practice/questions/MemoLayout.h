#pragma once

#include "VerticalFlowLayout.h"

// The grid of the choice screen: capsules one under the other down the middle.
class MemoLayout : public vl::VerticalFlowLayout {
public:
    static constexpr qreal insetWidth = 252;
    static constexpr qreal maximumItemWidth = 320;
    static constexpr qreal itemHeight = 70;
    static constexpr int topInset = 70;
    static constexpr int lineSpacing = 20;
    // What the gap above the rows, then the spacing between them, give way
    // to in a short grid.
    static constexpr int compactTopInset = 24;
    static constexpr int compactLineSpacing = 12;

    MemoLayout();
    // Items as wide as the grid allows up to 320, side insets that leave 252
    // in the middle, 70 above the first row and 20 below the last, rows 20
    // apart.
    void prepare(qreal width) override;
    // After prepare(): closes the gaps of a grid of `count` items that is
    // taller than `height`, each down to its compact size.
    void fitHeight(qreal height, int count, qreal width);
};
