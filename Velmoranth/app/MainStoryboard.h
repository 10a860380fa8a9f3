#pragma once

#include <QString>

namespace vl {
class Screen;
}

// The program's main screens by identifier, as the window and the scene
// delegate ask for them.
class MainStoryboard {
public:
    // The window's first content: the main tab bar controller.
    static vl::Screen* instantiateInitialViewController();
    // A new screen for `identifier` ("MainTabBarController"), or null.
    static vl::Screen* instantiateViewController(const QString& identifier);
    // Starts, on other threads, what the first screen will read while the
    // window is being made: the tab icons, the content database and, when the
    // window opens on Today, its pictures and the progress store.
    static void prepareInitialScreen();
};
