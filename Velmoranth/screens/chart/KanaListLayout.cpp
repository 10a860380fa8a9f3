/*
 * Places the chart's sections from top to bottom in one pass, keeping a running y offset for
 * headers, insets and lines of tiles.
 */
#include "KanaListLayout.h"

#include "KanaListViewModel.h"
#include "kanaListMargin.h"

qreal KanaListLayout::sectionInsetTop() {
    return 1.5 * kanaListMargin;
}

QMargins KanaListLayout::noteRoom(int section, int item) {
    const int columns = KanaListViewModel::columns(section);
    return QMargins(item % columns == 0 ? int(kanaListMargin) : 0, item < columns ? topNoteHeight : 0, 0, 0);
}

vl::CollectionLayout::Placement KanaListLayout::place(const Content& content) {
    Placement placement;
    const qreal width = content.size.width();
    qreal y = 0;
    for (int section = 0; section < content.itemCounts.size(); ++section) {
        const bool hasHeader = content.hasHeader.value(section);
        placement.headers << (hasHeader ? QRectF(0, y, width, headerHeight) : QRectF());
        if (hasHeader)
            y += headerHeight;
        y += sectionInsetTop();
        const QSizeF tile = KanaListViewModel::tileSize(section, width);
        const int columns = KanaListViewModel::columns(section);
        const int count = content.itemCounts.at(section);
        QList<QRectF> items;
        items.reserve(count);
        for (int item = 0; item < count; ++item) {
            // Each tile is placed on the grid first and then grown outward by its note room, so
            // the cell's contents rect lands exactly on the grid.
            const QRectF frame(kanaListMargin + (item % columns) * tile.width(),
                               y + (item / columns) * (tile.height() + minimumLineSpacing), tile.width(),
                               tile.height());
            items << frame.marginsAdded(QMarginsF(noteRoom(section, item)));
        }
        placement.items << items;
        // Rounds up: 7 items in 3 columns make 3 lines, with spacing only between lines. An empty
        // section adds no lines.
        const int lines = (count + columns - 1) / columns;
        if (lines > 0)
            y += lines * tile.height() + (lines - 1) * minimumLineSpacing;
        y += sectionInsetBottom;
    }
    placement.contentSize = QSizeF(width, y);
    return placement;
}
