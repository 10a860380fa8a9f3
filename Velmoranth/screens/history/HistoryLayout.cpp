/*
 * Sets up the history row metrics on the vertical flow layout.
 */
#include "HistoryLayout.h"

HistoryLayout::HistoryLayout() {
    itemSize = QSizeF(automaticDimension, automaticDimension);
    minimumInteritemSpacing = 0;
    minimumLineSpacing = lineSpacing;
    sectionInset = inset;
}
