/*
 * Draws a layer's path, morphing it while an animation's clock runs. addPathAnimation records a
 * start and an end path, then restarts a 0-to-1 clock whose ticks emit changed so the view
 * repaints. The start is what shows now, or the end path collapsed to its first point.
 * presentationPath interpolates between the two by the clock's value, and once the clock stops,
 * the end path stays on show.
 */
#include "ShapeLayer.h"

#include <QPainter>

#include <cmath>

namespace vl {

namespace {

// Paths of the same shape morph point by point; any other change jumps.
QPainterPath interpolate(const QPainterPath& from, const QPainterPath& to, qreal t) {
    // Paths with different element counts can't be paired point by point, so a three-element path
    // going to a four-element one jumps straight to the end.
    if (from.elementCount() != to.elementCount() || t >= 1.0)
        return to;
    QPainterPath result = to;
    for (int i = 0; i < to.elementCount(); ++i) {
        const QPainterPath::Element a = from.elementAt(i);
        const QPainterPath::Element b = to.elementAt(i);
        // Each element moves in a straight line: at t = 0.25, a point going from x 0 to x 100 sits
        // at x 25.
        result.setElementPositionAt(i, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    }
    return result;
}

// The path shrunk onto its first point: where a first animation grows from.
QPainterPath collapsed(const QPainterPath& path) {
    QPainterPath result = path;
    if (path.elementCount() == 0)
        return result;
    const QPainterPath::Element start = path.elementAt(0);
    for (int i = 0; i < path.elementCount(); ++i)
        result.setElementPositionAt(i, start.x, start.y);
    return result;
}

}  // namespace

QEasingCurve ShapeLayer::easeInEaseOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

void ShapeLayer::addPathAnimation(const QPainterPath& to, double seconds, const QEasingCurve& curve) {
    m_from = presentationPath();
    if (m_from.isEmpty())
        m_from = collapsed(to);
    m_to = to;
    m_hasAnimation = true;
    ++m_animationCount;
    m_clock.stop();
    m_clock.setStartValue(0.0);
    m_clock.setEndValue(1.0);
    m_clock.setEasingCurve(curve);
    m_clock.setDuration(int(std::lround(seconds * 1000.0)));
    // Earlier connections are dropped, so each tick emits changed once, however many animations
    // were added.
    disconnect(&m_clock, nullptr, this, nullptr);
    connect(&m_clock, &QVariantAnimation::valueChanged, this, &ShapeLayer::changed);
    m_clock.start();
    emit changed();
}

QPainterPath ShapeLayer::targetPath() const {
    return m_hasAnimation ? m_to : path;
}

QPainterPath ShapeLayer::presentationPath() const {
    if (!m_hasAnimation)
        return path;
    // A clock that finished or was stopped by retarget shows the end path.
    if (m_clock.state() != QAbstractAnimation::Running)
        return m_to;
    return interpolate(m_from, m_to, m_clock.currentValue().toReal());
}

void ShapeLayer::retarget(const QPainterPath& to) {
    m_clock.stop();
    m_to = to;
    m_hasAnimation = true;
    emit changed();
}

void ShapeLayer::paint(QPainter& painter) const {
    const QPainterPath shown = presentationPath();
    if (shown.isEmpty() || shown.length() <= 0.0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shown, fillColor);
    QPen pen(strokeColor, lineWidth);
    pen.setCapStyle(lineCap);
    painter.strokePath(shown, pen);
    painter.restore();
}

}  // namespace vl
