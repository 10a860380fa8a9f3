/*
 * Kinds of sidebar item with a checked conversion from a raw integer; any value outside 0 to 2
 * gives none.
 */
#pragma once

#include <optional>

enum class SidebarItemType { header = 0, row = 1, expandableRow = 2 };

inline std::optional<SidebarItemType> sidebarItemType(int rawValue) {
    if (rawValue < 0 || rawValue > 2)
        return std::nullopt;
    return SidebarItemType(rawValue);
}
