#pragma once

#include <optional>

// The enumerations kept in the progress store by their raw value; a raw value
// outside 0...last converts to nothing.
template <typename Enum, Enum last>
constexpr std::optional<Enum> enumFromRawValue(int rawValue) {
    if (rawValue < 0 || rawValue > static_cast<int>(last))
        return std::nullopt;
    return static_cast<Enum>(rawValue);
}
