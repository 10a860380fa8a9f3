#pragma once

#include <QMetaType>

#include <compare>

namespace vl {

// An item's place in a sectioned collection: its section and its index in it.
struct IndexPath {
    int section = 0;
    int item = 0;

    auto operator<=>(const IndexPath&) const = default;
};

}  // namespace vl

Q_DECLARE_METATYPE(vl::IndexPath)
