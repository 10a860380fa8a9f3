#pragma once

#include "IndexPath.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <functional>

namespace vl {

// A layout object of a CollectionView: given the view's size and what it
// holds, it says where every section header and every item goes. The view
// asks again whenever its size or its content changes.
class CollectionLayout {
public:
    // What the view holds when it asks.
    struct Content {
        // The area the layout fills (the view less its content insets).
        QSizeF size;
        // Items per section.
        QList<int> itemCounts;
        // Whether each section has a header.
        QList<bool> hasHeader;
        // The height a cell or header asks for at a width, for self-sizing.
        std::function<qreal(const IndexPath&, qreal width)> itemHeightForWidth;
        std::function<qreal(int section, qreal width)> headerHeightForWidth;
    };

    // Frames in content coordinates; a section without a header has a null
    // header frame.
    struct Placement {
        QList<QList<QRectF>> items;
        QList<QRectF> headers;
        QSizeF contentSize;
    };

    // A dimension taken from the cell or header itself (its height for the
    // width it gets), or, for a width, the whole width the section offers.
    static constexpr qreal automaticDimension = -1;

    virtual ~CollectionLayout() = default;

    virtual Placement place(const Content& content) = 0;
    virtual Qt::Orientation scrollDirection() const { return Qt::Vertical; }
    // Whether a section's header stays at the top of the visible area while
    // the rest of its section scrolls under it.
    virtual bool pinsSectionHeaders() const { return false; }
};

}  // namespace vl
