#include "LessonLayout.h"

LessonLayout::LessonLayout() {
    itemSize = QSizeF(tileSide, tileSide);
    minimumInteritemSpacing = 0;
    minimumLineSpacing = 45;
    headerHeight = headerHeightPoints;
    sectionHeadersPinToVisibleBounds = true;
}

void LessonLayout::prepare(qreal width) {
    // Side insets that leave room for exactly one tile in the middle.
    const qreal side = qMax(0.0, (width - tileSide) * 0.5);
    sectionInset = QMarginsF(side, sectionInsetTop, side, sectionInsetBottom);
}
