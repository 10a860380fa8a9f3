/*
 * Builds a WindowRoom from the widget's current screen, taking that screen's available area and
 * frame margins measured as the gap between frame and client geometry.
 */
#include "WindowRoom.h"

#include <QScreen>
#include <QWidget>

std::optional<WindowRoom> WindowRoom::onScreenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return std::nullopt;
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    // Each margin is how far the frame reaches past the client rectangle on that side.
    return WindowRoom{screen->availableGeometry(),
                      QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                               frame.bottom() - inner.bottom())};
}
