/*
 * Paints the rounded button itself rather than in the platform style: the layer's fill or outline,
 * a centred icon, the title dimmed while pressed or disabled, and a focus ring in the undimmed
 * title colour.
 */
#include "VLButton.h"

#include "FocusRing.h"
#include "SystemFont.h"

#include <QKeyEvent>
#include <QPainter>

VLButton::VLButton(QWidget* parent) : VLButton(QString(), parent) {}

VLButton::VLButton(const QString& title, QWidget* parent) : QPushButton(title, parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFont(vl::systemFont(17));
}

void VLButton::applyStyle(bool filled, const QColor& color) {
    // Half the current height makes the ends full semicircles; a later resize keeps the old radius
    // until applyStyle runs again.
    m_layer.cornerRadius = height() / 2.0;
    if (filled) {
        m_layer.backgroundColor = color;
    } else {
        m_layer.borderColor = color;
        m_layer.borderWidth = 1.0;
    }
    setFont(vl::boldSystemFont(22));
    update();
}

void VLButton::keyPressEvent(QKeyEvent* event) {
    // Return or Enter without modifiers clicks at once; Space and any modified key go on to
    // QPushButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void VLButton::setTitleColor(const QColor& color) {
    m_titleColor = color;
    update();
}

QSize VLButton::sizeHint() const {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    // Adds 24 px of padding on each side and 20 px vertically, but never less than 50 high. For
    // example, text of 100×20 gives a hint of 148×50.
    return QSize(text.width() + 48, qMax(text.height() + 20, 50));
}

void VLButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_layer.paint(painter, rect());
    QColor title = m_titleColor;
    // A pressed title is drawn at 40% of its alpha and a disabled one at 45%; being pressed wins
    // when both hold.
    if (isDown())
        title.setAlphaF(title.alphaF() * 0.4f);
    else if (!isEnabled())
        title.setAlphaF(title.alphaF() * 0.45f);
    if (!icon().isNull()) {
        const QRect iconRect(QPoint(0, 0), iconSize());
        icon().paint(&painter, iconRect.translated(rect().center() - iconRect.center()));
    }
    painter.setPen(title);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
    vl::FocusRing::paint(painter, *this, QRectF(rect()), m_layer.cornerRadius, m_titleColor);
}
