#pragma once

#include <QColor>
#include <QRectF>

#include <optional>

class QPainter;

namespace vl {

// The drawn box behind a view: fill, rounded corners and border. Views keep
// one and paint it first, so code can set these as it would on a view's layer.
struct Layer {
    qreal cornerRadius = 0.0;
    std::optional<QColor> backgroundColor;
    QColor borderColor = Qt::black;
    qreal borderWidth = 0.0;

    // Paints the box into `bounds`; the border lies inside the bounds.
    void paint(QPainter& painter, const QRectF& bounds) const;
};

}  // namespace vl
