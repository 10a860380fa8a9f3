#pragma once

#include <optional>

namespace vl {

// Whether the desktop asks for the dark appearance. Read from the
// application palette; $VELMORANTH_APPEARANCE ("dark" or "light") and
// setDarkForTesting override it for tests and screenshots.
class Appearance {
public:
    static bool isDark();
    static void setDarkForTesting(std::optional<bool> dark);
};

}  // namespace vl
