#pragma once

#include <QMargins>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

// Where a window may lie: the free area of its screen (without panels and
// docks) and what the window manager draws around the window (title bar,
// borders), none until the manager has framed the window.
struct WindowRoom {
    QRect available;
    QMargins frame;

    // The room of the screen `window` is on; none off screen.
    static std::optional<WindowRoom> onScreenOf(const QWidget& window);
};

using WindowRoomSource = std::function<std::optional<WindowRoom>(const QWidget& window)>;
