#pragma once

#include "VLStyle.h"

#include <optional>

// The palette a practice screen draws with. A screen is always given its
// theme before it is shown; one without stays on the green theme rather than
// drawing without colours.
inline VLStylePalette screenPalette(const std::optional<VLStyle>& style) {
    return style.value_or(VLStyle::green).palette();
}
