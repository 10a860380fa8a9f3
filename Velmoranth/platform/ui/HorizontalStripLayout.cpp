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
        for (int item = 0; item < content.itemCounts[section]; ++item) {
            QSizeF size = sizeForItem ? sizeForItem({section, item}) : itemSize;
            if (size.height() == automaticDimension)
                size.setHeight(qMax(0.0, height));
            if (item > 0)
                x += itemSpacing;
            frames << QRectF(QPointF(x, sectionInset.top()), size);
            x += size.width();
        }
        x += sectionInset.right();
        placement.items << frames;
    }
    placement.contentSize = QSizeF(x, content.size.height());
    return placement;
}

}  // namespace vl
