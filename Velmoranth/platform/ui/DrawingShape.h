#pragma once

#include "DynamicColor.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <cstdint>

namespace vl {

// One pen stroke of a drawing: the points the pointer passed through, drawn
// as a smooth curve with round ends.
class DrawingShape {
public:
    DrawingShape(std::uint64_t id, qreal width, DynamicColor color);

    std::uint64_t id() const { return m_id; }
    qreal width() const { return m_width; }
    const DynamicColor& color() const { return m_color; }
    const QVector<QPointF>& points() const { return m_points; }

    void addPoint(const QPointF& point);
    // The curve through the points: quadratic pieces between their midpoints.
    QPainterPath path() const;
    // What painting the stroke covers.
    QRectF bounds() const;
    // What the last point added can have changed of the painted curve.
    QRectF tailBounds() const;
    void paint(QPainter& painter, bool darkAppearance) const;

private:
    QRectF boundsOf(qsizetype first) const;

    std::uint64_t m_id;
    qreal m_width;
    DynamicColor m_color;
    QVector<QPointF> m_points;
};

}  // namespace vl
