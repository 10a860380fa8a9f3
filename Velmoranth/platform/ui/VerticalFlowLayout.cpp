/*
 * Computes header and item frames section by section down the view. place() resolves each item's
 * size, with an automatic width filling the section's inset width and an automatic height asked of
 * the content, then placeRows() cuts the sizes into rows and spreads them. The equal-item helpers
 * run the same row placement with the layout's own itemSize and no header, for a grid placed by
 * hand.
 */
#include "VerticalFlowLayout.h"

#include <cmath>

namespace vl {

namespace {

struct Rows {
    QList<QRectF> frames;
    qreal bottom = 0;
};

// n items fit when n·w + (n−1)·s ≤ available, that is n ≤ (available + s)/(w + s). Example: 340
// wide, items 100, spacing 10: 350/110 = 3.18, so 3. The tiny addend keeps an exact fit from
// flooring one short.
int fitInRow(qreal available, qreal itemWidth, qreal spacing) {
    const qreal step = itemWidth + spacing;
    // A zero or negative step would divide by zero or mislead; one per row is used instead.
    if (step <= 0)
        return 1;
    // At least one per row, even when one item is wider than the space.
    return qMax(1, int(std::floor((available + spacing) / step + 1e-9)));
}

// Rows of items whose sizes are `sizes` (widths already resolved), from `top`.
Rows placeRows(const QList<QSizeF>& sizes, qreal width, qreal top, const QMarginsF& inset, qreal interitem,
               qreal line) {
    Rows rows;
    const qreal available = width - inset.left() - inset.right();
    qreal y = top + inset.top();
    if (!sizes.isEmpty()) {
        // Every item in the section is placed at the first item's width.
        const qreal itemWidth = sizes.first().width();
        const int perRow = fitInRow(available, itemWidth, interitem);
        // The spare width goes between items: 3 of 100 in 340 gives (340 − 300)/2 = 20, so a full
        // row touches both insets. A short last row reuses this spacing and keeps the columns
        // above.
        const qreal spacing = perRow > 1 ? (available - perRow * itemWidth) / (perRow - 1) : 0.0;
        for (int first = 0; first < sizes.size(); first += perRow) {
            const int end = qMin(int(sizes.size()), first + perRow);
            qreal rowHeight = 0;
            for (int i = first; i < end; ++i)
                rowHeight = qMax(rowHeight, sizes[i].height());
            for (int i = first; i < end; ++i) {
                const qreal x = perRow > 1 ? inset.left() + (i - first) * (itemWidth + spacing)
                                           : inset.left() + (available - itemWidth) / 2;
                const qreal height = sizes[i].height();
                // Shorter items sit centred in the row's height.
                rows.frames << QRectF(x, y + (rowHeight - height) / 2, itemWidth, height);
            }
            y += rowHeight;
            // Line spacing only goes between rows, never after the last.
            if (end < sizes.size())
                y += line;
        }
    }
    rows.bottom = y + inset.bottom();
    return rows;
}

QSizeF resolved(QSizeF size, qreal available, const std::function<qreal(qreal)>& heightForWidth) {
    // automaticDimension is compared exactly as a marker; a negative available width is clamped to
    // zero.
    if (size.width() == CollectionLayout::automaticDimension)
        size.setWidth(qMax(0.0, available));
    if (size.height() == CollectionLayout::automaticDimension)
        size.setHeight(heightForWidth ? heightForWidth(size.width()) : 0.0);
    return size;
}

// One headerless section of `count` items of the layout's item size.
Rows equalRows(const VerticalFlowLayout& layout, int count, qreal width) {
    // A negative count is treated as zero, leaving only the top and bottom insets.
    return placeRows(QList<QSizeF>(qMax(0, count), layout.itemSize), width, 0, layout.sectionInset,
                     layout.minimumInteritemSpacing, layout.minimumLineSpacing);
}

}  // namespace

CollectionLayout::Placement VerticalFlowLayout::place(const Content& content) {
    const qreal width = content.size.width();
    // Called before any field is read, so a subclass's settings for this width apply throughout.
    prepare(width);
    Placement placement;
    qreal y = 0;
    for (int section = 0; section < content.itemCounts.size(); ++section) {
        // The function, when set, overrides headerHeight; hasHeader beyond its list reads as
        // false.
        qreal header = heightForHeader ? heightForHeader(section) : headerHeight;
        const bool hasHeader = content.hasHeader.value(section);
        if (hasHeader && header == automaticDimension)
            header = content.headerHeightForWidth ? content.headerHeightForWidth(section, width) : 0.0;
        // A section without a header, or with a zero height, still gets an empty rect, keeping one
        // header entry per section.
        placement.headers << (hasHeader && header > 0 ? QRectF(0, y, width, header) : QRectF());
        y += placement.headers.last().height();

        const QMarginsF inset = insetForSection ? insetForSection(section) : sectionInset;
        const qreal available = width - inset.left() - inset.right();
        QList<QSizeF> sizes;
        for (int item = 0; item < content.itemCounts[section]; ++item) {
            const IndexPath indexPath{section, item};
            sizes << resolved(sizeForItem ? sizeForItem(indexPath) : itemSize, available, [&](qreal itemWidth) {
                return content.itemHeightForWidth ? content.itemHeightForWidth(indexPath, itemWidth) : 0.0;
            });
        }
        const Rows rows = placeRows(sizes, width, y, inset, minimumInteritemSpacing, minimumLineSpacing);
        placement.items << rows.frames;
        // The next section starts under this one's bottom inset.
        y = rows.bottom;
    }
    placement.contentSize = QSizeF(width, y);
    return placement;
}

int VerticalFlowLayout::itemsPerRow(qreal width) const {
    return fitInRow(width - sectionInset.left() - sectionInset.right(), itemSize.width(), minimumInteritemSpacing);
}

QList<QRectF> VerticalFlowLayout::frames(int count, qreal width) const {
    return equalRows(*this, count, width).frames;
}

qreal VerticalFlowLayout::contentHeight(int count, qreal width) const {
    return equalRows(*this, count, width).bottom;
}

}  // namespace vl
