#pragma once

#include "IndexPath.h"

#include <QtGlobal>

class QWidget;

namespace vl {

class CollectionView;

// What a CollectionView shows: how many sections and items, and the widget of
// each item and section header (see CollectionView for an example).
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSections(const CollectionView& view) const {
        Q_UNUSED(view);
        return 1;
    }
    virtual int numberOfItems(const CollectionView& view, int section) const = 0;
    // The item's cell, configured; take it from view.dequeueReusableCell<Cell>(indexPath).
    virtual QWidget* cellForItem(CollectionView& view, const IndexPath& indexPath) = 0;
    // The section's header from view.dequeueReusableHeader<Header>(section), or null for none.
    virtual QWidget* headerForSection(CollectionView& view, int section) {
        Q_UNUSED(view);
        Q_UNUSED(section);
        return nullptr;
    }
};

}  // namespace vl
