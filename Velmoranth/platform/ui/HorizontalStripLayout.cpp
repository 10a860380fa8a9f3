/*
 * Lays out a sideways strip. Sections follow one another along x, and each fills columns of
 * rowsFor() rows from the top. The content width ends at the last section's right inset, and the
 * height always matches the view.
 */
#include "HorizontalStripLayout.h"

namespace vl {

CollectionLayout::Placement HorizontalStripLayout::place(const Content& content) {
    Placement placement;
    const qreal height = content.size.height() - sectionInset.top() - sectionInset.bottom();
    qreal x = 0;
    for (int section = 0; section < content.itemCounts.size(); ++section) {
        placement.headers << QRectF();
        QList<QRectF> frames;
        x += sectionInset.left();
        const int rows = rowsFor(height);
        qreal columnWidth = 0;
        for (int item = 0; item < content.itemCounts[section]; ++item) {
            QSizeF size = sizeForItem ? sizeForItem({section, item}) : itemSize;
            // An automatic height becomes the strip's inner height, and never goes below zero.
            if (size.height() == automaticDimension)
                size.setHeight(qMax(0.0, height));
            const int row = item % rows;
            // A column is full when the row wraps back to 0. The next column starts past the
            // widest item of the finished one.
            if (item > 0 && row == 0) {
                x += columnWidth + itemSpacing;
                columnWidth = 0;
            }
            // Rows are spaced by itemSize's height plus rowSpacing, whatever size this item has.
            const qreal y = sectionInset.top() + row * (itemSize.height() + rowSpacing.value_or(0));
            frames << QRectF(QPointF(x, y), size);
            columnWidth = qMax(columnWidth, size.width());
        }
        x += columnWidth + sectionInset.right();
        placement.items << frames;
    }
    placement.contentSize = QSizeF(x, content.size.height());
    return placement;
}

int HorizontalStripLayout::rowsFor(qreal height) const {
    if (!rowSpacing || itemSize.height() <= 0)
        return 1;
    // For example, height 100, item height 40 and spacing 10 give (100+10)/(40+10) = 2.2, so 2
    // rows.
    return qMax(1, int((height + *rowSpacing) / (itemSize.height() + *rowSpacing)));
}

}  // namespace vl
