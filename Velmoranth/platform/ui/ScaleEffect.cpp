/*
 * Paints a widget's rendering scaled about the centre of its bounding rect and faded by an
 * opacity. The setters ignore a value fuzzily equal to the current one and otherwise ask for a
 * repaint. At identity, draw hands the source straight through.
 */
#include "ScaleEffect.h"

#include <QPainter>

namespace vl {

void ScaleEffect::setScale(qreal scale) {
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    update();
}

void ScaleEffect::setOpacity(qreal opacity) {
    opacity = qBound(0.0, opacity, 1.0);
    if (qFuzzyCompare(opacity, m_opacity))
        return;
    m_opacity = opacity;
    update();
}

void ScaleEffect::draw(QPainter* painter) {
    if (qFuzzyCompare(m_scale, 1.0) && qFuzzyCompare(m_opacity, 1.0)) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    // NoPad gives a pixmap of just the source. Drawing it at its offset under the scale anchored
    // at the centre keeps, say, a half-scale widget centred where it was.
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
    painter->save();
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(centre);
    painter->scale(m_scale, m_scale);
    painter->translate(-centre);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

}  // namespace vl
