/*
 * Holds one stroke as a list of points, dropping any point equal to the one before it. path()
 * joins the points with quadratic pieces bent at each inner point. The two bounds methods enclose
 * all points or only the last few, widened by half the pen width plus one. paint resolves the
 * colour for an appearance and draws either the path or a single dot.
 */
#include "DrawingShape.h"

#include <QPainter>

#include <algorithm>

namespace vl {

DrawingShape::DrawingShape(std::uint64_t id, qreal width, DynamicColor color)
    : m_id(id), m_width(width), m_color(std::move(color)) {}

void DrawingShape::addPoint(const QPointF& point) {
    // Only a point equal to the previous one is dropped; returning to an earlier spot is kept.
    if (!m_points.isEmpty() && m_points.last() == point)
        return;
    m_points.append(point);
}

QPainterPath DrawingShape::path() const {
    QPainterPath path;
    if (m_points.isEmpty())
        return path;
    path.moveTo(m_points.first());
    // For points A, B, C, D this gives a move to A, a curve bent at B to the midpoint of B and C,
    // a curve bent at C to the midpoint of C and D, then a line to D. Two points give a straight
    // line.
    for (qsizetype i = 1; i + 1 < m_points.size(); ++i)
        path.quadTo(m_points[i], (m_points[i] + m_points[i + 1]) / 2.0);
    path.lineTo(m_points.last());
    return path;
}

QRectF DrawingShape::bounds() const {
    return boundsOf(0);
}

QRectF DrawingShape::tailBounds() const {
    // A new point reshapes the last two curve pieces, which lie within the
    // hull of the last four points.
    return boundsOf(std::max<qsizetype>(0, m_points.size() - 4));
}

QRectF DrawingShape::boundsOf(qsizetype first) const {
    // No points, or a start past the end, give a null rectangle.
    if (first >= m_points.size())
        return {};
    QPointF low = m_points[first];
    QPointF high = low;
    for (qsizetype i = first + 1; i < m_points.size(); ++i) {
        low = QPointF(std::min(low.x(), m_points[i].x()), std::min(low.y(), m_points[i].y()));
        high = QPointF(std::max(high.x(), m_points[i].x()), std::max(high.y(), m_points[i].y()));
    }
    // The extra 1 covers antialiasing. For width 2 and points (10,10) and (20,30), the result runs
    // from (8,8) to (22,32).
    const qreal margin = m_width / 2.0 + 1.0;
    return QRectF(low, high).adjusted(-margin, -margin, margin, margin);
}

void DrawingShape::paint(QPainter& painter, bool darkAppearance) const {
    QPen pen(m_color.resolved(darkAppearance), m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A path of one point paints nothing, yet a tap should leave a dot.
    if (m_points.size() == 1)
        painter.drawPoint(m_points.first());
    else
        painter.drawPath(path());
}

}  // namespace vl
