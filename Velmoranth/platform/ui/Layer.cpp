/*
 * Paints a layer's rounded background and then its border, inside a saved painter state. Either
 * part is skipped when it would be invisible, and empty bounds draw nothing.
 */
#include "Layer.h"

#include <QPainter>
#include <QPainterPath>

namespace vl {

void Layer::paint(QPainter& painter, const QRectF& bounds) const {
    if (bounds.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The radius is capped at half the shorter side, so radius 20 on a 30-high rectangle becomes
    // 15, a capsule.
    const qreal radius = qMin(cornerRadius, qMin(bounds.width(), bounds.height()) / 2.0);
    if (backgroundColor && backgroundColor->alpha() > 0) {
        QPainterPath fill;
        fill.addRoundedRect(bounds, radius, radius);
        painter.fillPath(fill, *backgroundColor);
    }
    if (borderWidth > 0.0 && borderColor.alpha() > 0) {
        // A pen is centred on its path, so insetting by half the width keeps the stroke inside the
        // bounds. Width 2 on radius 10 draws at radius 9.
        const qreal inset = borderWidth / 2.0;
        const QRectF edge = bounds.adjusted(inset, inset, -inset, -inset);
        const qreal edgeRadius = qMax(0.0, radius - inset);
        painter.setPen(QPen(borderColor, borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(edge, edgeRadius, edgeRadius);
    }
    painter.restore();
}

}  // namespace vl
