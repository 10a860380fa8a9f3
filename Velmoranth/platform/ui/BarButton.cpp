/*
 * A flat bar button drawn either as a tinted 22-pixel image or as a text title. Both use a tint
 * that is the button's own when set and otherwise the one passed through setInheritedTintColor.
 * Pressing and disabling fade the tint, and a focus ring shows keyboard focus.
 */
#include "BarButton.h"

#include "FocusRing.h"
#include "SystemFont.h"

#include <QPainter>

namespace vl {

namespace {

constexpr qreal kIconSide = 22.0;
constexpr int kPadding = 8;

}  // namespace

BarButton::BarButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setFont(systemFont(17));
    setCursor(Qt::PointingHandCursor);
    // Focus comes only from the Tab key, never from a click.
    setFocusPolicy(Qt::TabFocus);
}

BarButton::BarButton(const Image& image, QWidget* parent) : BarButton(QString(), parent) {
    m_image = image;
}

void BarButton::setTintColor(std::optional<QColor> color) {
    m_tintColor = color;
    update();
}

void BarButton::setInheritedTintColor(const QColor& color) {
    // Repaints only when the inherited colour actually changes, so passing the same tint down
    // again costs nothing.
    if (m_inheritedTint == color)
        return;
    m_inheritedTint = color;
    update();
}

QColor BarButton::effectiveTintColor() const {
    return m_tintColor.value_or(m_inheritedTint);
}

QSize BarButton::sizeHint() const {
    // An image button is the icon plus padding wide, 22 + 2 × 8 = 38 pixels; both kinds are 44
    // pixels tall.
    if (!m_image.isNull())
        return QSize(int(kIconSide) + 2 * kPadding, 44);
    return QSize(fontMetrics().horizontalAdvance(text()) + 2 * kPadding, 44);
}

void BarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor color = effectiveTintColor();
    // Pressed wins over disabled: a tint of alpha 1 draws at 0.35 while held down and at 0.4 while
    // disabled.
    if (isDown())
        color.setAlphaF(color.alphaF() * 0.35);
    else if (!isEnabled())
        color.setAlphaF(color.alphaF() * 0.4);
    if (!m_image.isNull()) {
        QRectF icon(0, 0, kIconSide, kIconSide);
        icon.moveCenter(QRectF(rect()).center());
        m_image.tinted(color).draw(painter, icon);
    } else {
        painter.setPen(color);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    // The bar is taller than the button's text: the ring hugs the text line.
    FocusRing::paint(painter, *this, QRectF(rect()).adjusted(0, 4, 0, -4), 9, effectiveTintColor());
}

}  // namespace vl
