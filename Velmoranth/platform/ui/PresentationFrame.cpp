/*
 * Keeps a presented screen laid over its window's content area. The constructor watches the window
 * and, for a main window, its menu widget, and sizes the screen once. After that, a window resize,
 * or a menu move, resize, show or hide, recomputes the area and applies it again.
 */
#include "PresentationFrame.h"

#include <QEvent>
#include <QMainWindow>
#include <QWidget>

namespace vl {

PresentationFrame::PresentationFrame(QWidget* window, QWidget* screen)
    : QObject(screen), m_window(window), m_screen(screen) {
    window->installEventFilter(this);
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget())
        main->menuWidget()->installEventFilter(this);
    screen->setGeometry(contentArea(window));
}

QRect PresentationFrame::contentArea(const QWidget* window) {
    QRect area = window->rect();
    const auto* main = qobject_cast<const QMainWindow*>(window);
    const QWidget* menu = main ? main->menuWidget() : nullptr;
    // A menu bar the desktop shows elsewhere (a global menu) takes no room.
    if (menu && menu->isVisible() && menu->parentWidget() == window)
        area.setTop(menu->geometry().bottom() + 1);
    return area;
}

bool PresentationFrame::eventFilter(QObject* watched, QEvent* event) {
    const bool windowResized = watched == m_window && event->type() == QEvent::Resize;
    const bool menuMoved = watched != m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                                                   event->type() == QEvent::Show || event->type() == QEvent::Hide);
    if (windowResized || menuMoved)
        follow();
    // Returning false lets every event reach the window and the menu as before; the filter only
    // watches.
    return false;
}

void PresentationFrame::follow() {
    // Once the screen has another parent, or the window is gone, resizes no longer move it.
    if (m_window && m_screen->parentWidget() == m_window)
        m_screen->setGeometry(contentArea(m_window));
}

}  // namespace vl
