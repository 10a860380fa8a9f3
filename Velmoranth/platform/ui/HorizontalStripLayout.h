#pragma once

#include "CollectionLayout.h"

#include <QMarginsF>

#include <functional>
#include <optional>

namespace vl {

// Places items in one row from the leading edge, `itemSpacing` apart, each
// section inside its inset, and scrolls sideways. An automaticDimension
// height fills the view's height less the inset. Sections have no headers.
//
// With `rowSpacing` set, a strip high enough for several rows of itemSize
// fills each column from the top before the next: items of a column stand
// rowSpacing apart, columns itemSpacing apart.
class HorizontalStripLayout : public CollectionLayout {
public:
    QSizeF itemSize;
    qreal itemSpacing = 10;
    std::optional<qreal> rowSpacing;
    QMarginsF sectionInset;
    // Per item in place of itemSize, when set.
    std::function<QSizeF(const IndexPath&)> sizeForItem;

    Placement place(const Content& content) override;
    Qt::Orientation scrollDirection() const override { return Qt::Horizontal; }

    // Items to a column for a strip `height` high: 1 without rowSpacing.
    int rowsFor(qreal height) const;
};

}  // namespace vl
