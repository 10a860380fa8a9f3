#pragma once

#include <optional>

class QEvent;
class QPalette;

namespace vl {

// Whether the desktop asks for the dark appearance. Read from the
// application palette; $VELMORANTH_APPEARANCE ("dark" or "light") and
// setDarkForTesting override it for tests and screenshots.
class Appearance {
public:
    static bool isDark();
    // Also matches the application palette, as matchApplicationPalette does.
    static void setDarkForTesting(std::optional<bool> dark);

    // Where the appearance is chosen dark over a light desktop palette, the
    // standard widgets (scroll bars, dialogs, menus, text cursors) draw with
    // darkPalette(), as they would on a dark desktop. When the choice goes,
    // the palette found before comes back. Call once the application exists.
    static void matchApplicationPalette();
    static QPalette darkPalette();

    // Whether an event a widget receives may bring another appearance. A
    // change of the application palette reaches a widget as a PaletteChange
    // of its own (Qt sends ApplicationPaletteChange to windows only), so
    // both count.
    static bool changedBy(const QEvent* event);
};

}  // namespace vl
