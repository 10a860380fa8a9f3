#pragma once

// Each Today cell is its card: the screen's layout gives the side margins and
// the spacing, and the collection's focus ring follows this corner radius.
namespace today {

constexpr int cardCornerRadius = 15;

}  // namespace today
