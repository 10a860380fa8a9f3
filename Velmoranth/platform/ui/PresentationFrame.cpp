#include "PresentationFrame.h"

#include <QEvent>
#include <QWidget>

namespace vl {

PresentationFrame::PresentationFrame(QWidget* window, QWidget* screen)
    : QObject(screen), m_window(window), m_screen(screen) {
    window->installEventFilter(this);
    screen->setGeometry(window->rect());
}

bool PresentationFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize && m_screen->parentWidget() == m_window)
        m_screen->setGeometry(m_window->rect());
    return false;
}

}  // namespace vl
