#pragma once

#include "CollectionLayout.h"

#include <QMarginsF>

#include <functional>

namespace vl {

// Places items in one row from the leading edge, `itemSpacing` apart, each
// section inside its inset, and scrolls sideways. An automaticDimension
// height fills the view's height less the inset. Sections have no headers.
class HorizontalStripLayout : public CollectionLayout {
public:
    QSizeF itemSize;
    qreal itemSpacing = 10;
    QMarginsF sectionInset;
    // Per item in place of itemSize, when set.
    std::function<QSizeF(const IndexPath&)> sizeForItem;

    Placement place(const Content& content) override;
    Qt::Orientation scrollDirection() const override { return Qt::Horizontal; }
};

}  // namespace vl
