/*
 * Keeps a window's frame inside its screen's free area, asking a WindowRoomSource for that area
 * and the frame margins. When the window shows, or moves with a changed frame, fit sets a minimum
 * size the room allows, then moves or shrinks a visible, unmaximised window. Zoom toggles between
 * filling the room and the saved geometry.
 */
#include "WindowFit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

int clamped(int value, int low, int high) {
    // When high is below low, low wins: value 50, low 0, high -10 gives 0.
    return std::max(low, std::min(value, high));
}

}  // namespace

WindowFit::WindowFit(QWidget& window, QSize minimum, WindowRoomSource room)
    : QObject(&window), m_window(window), m_minimum(minimum), m_room(std::move(room)) {
    window.installEventFilter(this);
    fit();
}

WindowFit* WindowFit::of(const QWidget& window) {
    // Only a direct child counts, so a fit on a nested widget is not found.
    return window.findChild<WindowFit*>(QString(), Qt::FindDirectChildrenOnly);
}

QRect WindowFit::largestIn(const WindowRoom& room) {
    // A free area of 1920×1080 at 0,0 with frame margins 2, 30, 2, 2 gives a window at 2,30 of
    // 1916×1048.
    return room.available.marginsRemoved(room.frame);
}

QRect WindowFit::fitted(const QRect& window, const WindowRoom& room) {
    const QRect area = room.available;
    const QSize frameSize = window.marginsAdded(room.frame).size().boundedTo(area.size());
    // With those margins, a 400×300 window at 1800,100 has a 404×332 frame. Its left is clamped
    // from 1798 to 1920−404 = 1516, so the window comes back at 1518,100, unshrunk.
    const QPoint frameTopLeft(clamped(window.left() - room.frame.left(), area.left(), area.right() + 1 - frameSize.width()),
                              clamped(window.top() - room.frame.top(), area.top(), area.bottom() + 1 - frameSize.height()));
    return QRect(frameTopLeft, frameSize).marginsRemoved(room.frame);
}

void WindowFit::place(QSize preferred) {
    if (const std::optional<WindowRoom> room = m_room(m_window))
        preferred = preferred.boundedTo(largestIn(*room).size());
    m_window.resize(preferred.expandedTo(m_window.minimumSize()));
}

bool WindowFit::isZoomed() const {
    const std::optional<WindowRoom> room = m_room(m_window);
    return room && m_window.geometry() == largestIn(*room);
}

void WindowFit::zoom() {
    const std::optional<WindowRoom> room = m_room(m_window);
    if (!room)
        return;
    m_window.setWindowState(m_window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // The saved geometry is restored only while the window still exactly fills the room; a window
    // resized after zooming is zoomed again and its saved geometry replaced.
    if (m_unzoomed && isZoomed()) {
        m_window.setGeometry(fitted(*std::exchange(m_unzoomed, std::nullopt), *room));
        return;
    }
    m_unzoomed = m_window.geometry();
    m_window.setGeometry(largestIn(*room));
}

// A window manager that maximises or fills the screen places the window
// itself; otherwise a window that does not fit is moved, then shrunk. A
// window never moved yet keeps the place the manager is about to choose.
void WindowFit::fit() {
    const std::optional<WindowRoom> room = m_room(m_window);
    if (!room)
        return;
    m_fittedFrame = room->frame;
    // A minimum of 800×900 in a 1362×736 room becomes 800×736.
    m_window.setMinimumSize(m_minimum.boundedTo(largestIn(*room).size()));
    if (!m_window.isVisible() || m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect now = m_window.geometry();
    const QRect inside = fitted(now, *room);
    if (inside.topLeft() != now.topLeft())
        m_window.setGeometry(inside);
    else if (inside.size() != now.size())
        m_window.resize(inside.size());
}

void WindowFit::followScreen() {
    QWindow* handle = m_window.windowHandle();
    // The native handle exists only once shown, hence the call on Show; the flag stops a second
    // connection.
    if (m_followsScreen || !handle)
        return;
    m_followsScreen = true;
    connect(handle, &QWindow::screenChanged, this, &WindowFit::fit);
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show) {
        followScreen();
        fit();
    } else if (event->type() == QEvent::Move) {
        // The window manager has framed the window, or framed it anew.
        const std::optional<WindowRoom> room = m_room(m_window);
        // Plain moves by the user keep the same frame and are left alone.
        if (room && room->frame != m_fittedFrame)
            fit();
    }
    return QObject::eventFilter(watched, event);
}
