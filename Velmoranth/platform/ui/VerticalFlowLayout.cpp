#include "VerticalFlowLayout.h"

#include <cmath>

int VerticalFlowLayout::itemsPerRow(qreal width) const {
    const qreal available = width - sectionInset.left() - sectionInset.right();
    const qreal step = itemSize.width() + minimumInteritemSpacing;
    if (step <= 0)
        return 1;
    return qMax(1, int(std::floor((available + minimumInteritemSpacing) / step + 1e-9)));
}

QList<QRectF> VerticalFlowLayout::frames(int count, qreal width) const {
    const qreal available = width - sectionInset.left() - sectionInset.right();
    const int perRow = itemsPerRow(width);
    const qreal spacing = perRow > 1 ? (available - perRow * itemSize.width()) / (perRow - 1) : 0.0;
    const qreal lone = sectionInset.left() + (available - itemSize.width()) / 2;
    QList<QRectF> result;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        const qreal x = perRow > 1 ? sectionInset.left() + column * (itemSize.width() + spacing) : lone;
        const qreal y = sectionInset.top() + row * (itemSize.height() + minimumLineSpacing);
        result << QRectF(QPointF(x, y), itemSize);
    }
    return result;
}

qreal VerticalFlowLayout::contentHeight(int count, qreal width) const {
    if (count <= 0)
        return sectionInset.top() + sectionInset.bottom();
    const int rows = (count + itemsPerRow(width) - 1) / itemsPerRow(width);
    return sectionInset.top() + rows * itemSize.height() + (rows - 1) * minimumLineSpacing + sectionInset.bottom();
}
