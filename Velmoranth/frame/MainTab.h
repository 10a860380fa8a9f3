#pragma once

#include <QString>

#include <array>

// One of the program's main tabs, in tab order: the string key of its title
// and the image resource of its icon. The tab bar and the sidebar both show
// these.
struct MainTab {
    const char* titleKey;
    const char* imageName;

    static const std::array<MainTab, 4>& all();
};
