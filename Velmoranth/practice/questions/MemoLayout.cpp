/*
 * Sizes the choice grid's capsules from the width. When the grid is too tall, squeezeGaps shrinks
 * its top gap and its row spacing.
 */
#include "MemoLayout.h"

#include "ScreenParts.h"

#include <cmath>

MemoLayout::MemoLayout() {
    minimumInteritemSpacing = 10;
    minimumLineSpacing = lineSpacing;
}

void MemoLayout::prepare(qreal width) {
    // A width of 300 gives items 260 wide and side insets of 24 each.
    itemSize = QSizeF(qMin(width - 40, maximumItemWidth), itemHeight);
    const qreal side = (width - insetWidth) * 0.5;
    sectionInset = QMarginsF(side, topInset, side, 20);
    minimumLineSpacing = lineSpacing;
}

void MemoLayout::fitHeight(qreal height, int count, qreal width) {
    const int overflow = int(std::ceil(contentHeight(count, width) - height));
    // The overflow is rounded up; a grid that fits, or an empty one, keeps the gaps from prepare.
    if (overflow <= 0 || count <= 0)
        return;
    const int perRow = qMax(1, itemsPerRow(width));
    const int rows = (count + perRow - 1) / perRow;
    const QList<int> gaps =
        squeezeGaps(overflow, {{topInset, compactTopInset}, {lineSpacing, compactLineSpacing, rows - 1}});
    sectionInset.setTop(gaps[0]);
    minimumLineSpacing = gaps[1];
}
