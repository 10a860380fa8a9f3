/*
 * Shows the picture handed to setCard as a frameless card that takes no focus, repaints it on each
 * change and announces each paint. A left-button drag moves the window, and its new place is
 * reported once the button is released.
 */
#include "WidgetWindow.h"

#include "WidgetCard.h"

#include <Strings.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

WidgetWindow::WidgetWindow(QSize size, const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(size);
    // Where the desktop does not blend windows, the corners are cut rather than black.
    setMask(QRegion(WidgetCard::shape(size).toFillPolygon().toPolygon()));
    setWindowTitle(name);
    setAccessibleName(name);
}

void WidgetWindow::setCard(QImage card) {
    m_card = std::move(card);
    update();
}

void WidgetWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Source mode clears the previous frame to full transparency; SourceOver then blends the
    // card's own translucent pixels over it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPointF(0, 0), m_card);
    painter.end();
    // painted follows every paint, not only the first.
    emit painted();
}

void WidgetWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_grab = event->globalPosition().toPoint() - pos();
}

void WidgetWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_grab && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *m_grab);
}

void WidgetWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_grab)
        return;
    m_grab.reset();
    // moved is sent once per drag, with the final place, not on every step.
    emit moved(pos());
}

void WidgetWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(vl::Strings::text(QStringLiteral("title.widget_remove")), this, &WidgetWindow::removeRequested);
    menu.addAction(vl::Strings::text(QStringLiteral("title.widget_gallery_open")), this,
                   &WidgetWindow::galleryRequested);
    menu.exec(event->globalPos());
}
