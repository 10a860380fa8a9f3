/*
 * Draws the keyboard focus ring. The overload that takes a widget only checks focus and hands over
 * to the unconditional one. That one strokes a rounded rectangle inset from the outline, inside a
 * saved painter state.
 */
#include "FocusRing.h"

#include <QPainter>
#include <QWidget>

namespace vl {

void FocusRing::paint(QPainter& painter, const QWidget& widget, const QRectF& outline, qreal radius,
                      const QColor& color) {
    if (widget.hasFocus())
        paint(painter, outline, radius, color);
}

void FocusRing::paint(QPainter& painter, const QRectF& outline, qreal radius, const QColor& color) {
    QColor ring = color;
    // Scales the colour's own alpha, so a colour already at half alpha comes out at 0.425.
    ring.setAlphaF(ring.alphaF() * opacity);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ring, lineWidth));
    painter.setBrush(Qt::NoBrush);
    // The radius shrinks by the inset so the ring stays concentric with the outline: radius 10
    // gives 7, and radius 2 clamps to 0.
    const qreal ringRadius = qMax(0.0, radius - inset);
    painter.drawRoundedRect(outline.adjusted(inset, inset, -inset, -inset), ringRadius, ringRadius);
    painter.restore();
}

}  // namespace vl
