#pragma once

#include "SceneEnvironment.h"

// `environment` on a desktop with room for the windows the tests open,
// whatever the size of the screen the tests run on (the offscreen one is
// 800 by 600): the window keeps the size a test gives it.
inline SceneEnvironment onRoomyDesktop(SceneEnvironment environment) {
    environment.room = [](const QWidget&) { return std::optional<WindowRoom>(WindowRoom{{0, 0, 2560, 1600}, {}}); };
    return environment;
}
