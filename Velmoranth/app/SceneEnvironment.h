#pragma once

#include "WindowRoom.h"

// What the scene delegate needs to know of the system it runs on. A desktop
// window counts as the tablet idiom on a current system, as windows of the
// original desktop build do.
struct SceneEnvironment {
    enum class Idiom { phone = 0, pad = 1 };

    Idiom idiom = Idiom::pad;
    int systemMajorVersion = 0;
    bool isDesktopBuild = true;
    // Where the window may lie on its screen.
    WindowRoomSource room = &WindowRoom::onScreenOf;

    static SceneEnvironment current();
};
