#pragma once

#include "CollectionLayout.h"

#include <QMarginsF>

#include <functional>

namespace vl {

// Places items in rows from the top, as many to a row as fit with at least
// the minimum spacing. A full row spreads its items over the width, a row of
// one centres it, a short last row keeps the columns of the full rows above;
// rows stand the line spacing apart, and a row is as high as its tallest item
// (shorter ones are centred in it). The items of a section share the width of
// its first item; their heights may differ.
//
// In a CollectionView, sections follow one another down the view: a section's
// header (as wide as the view) on top, then its inset around its rows.
//
// The fields hold for every section and item. A screen that sizes sections
// or items differently sets the functions (the view asks them for every
// section and item); a subclass sets the fields for a width in prepare().
// Either size may be automaticDimension: the width then fills the section,
// the height is what the cell asks for at its width.
class VerticalFlowLayout : public CollectionLayout {
public:
    virtual ~VerticalFlowLayout() = default;

    QSizeF itemSize;
    qreal minimumInteritemSpacing = 10;
    qreal minimumLineSpacing = 10;
    QMarginsF sectionInset;
    // 0: no headers.
    qreal headerHeight = 0;
    bool sectionHeadersPinToVisibleBounds = false;

    std::function<QSizeF(const IndexPath&)> sizeForItem;
    std::function<QMarginsF(int section)> insetForSection;
    std::function<qreal(int section)> heightForHeader;

    // Sets the sizes and spacings for a grid `width` wide; place() calls it first.
    virtual void prepare(qreal width) { Q_UNUSED(width); }

    Placement place(const Content& content) override;
    bool pinsSectionHeaders() const override { return sectionHeadersPinToVisibleBounds; }

    // One section of `count` equal items, without header, for a grid placed
    // by hand (after prepare()).
    int itemsPerRow(qreal width) const;
    QList<QRectF> frames(int count, qreal width) const;
    // From the top of the grid to the bottom inset below the last row.
    qreal contentHeight(int count, qreal width) const;
};

}  // namespace vl
