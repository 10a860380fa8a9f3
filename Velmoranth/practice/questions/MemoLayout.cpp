#include "MemoLayout.h"

MemoLayout::MemoLayout() {
    minimumInteritemSpacing = 10;
    minimumLineSpacing = 20;
}

void MemoLayout::prepare(qreal width) {
    itemSize = QSizeF(qMin(width - 40, maximumItemWidth), itemHeight);
    const qreal side = (width - insetWidth) * 0.5;
    sectionInset = QMarginsF(side, 70, side, 20);
}
