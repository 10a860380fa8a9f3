#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace vl {

// A layer's drop shadow as the platform draws one: the layer's rounded shape
// blurred by `radius`, moved by `offset`, in `color` at `opacity`. Widgets
// cannot draw outside their bounds, so a view that casts a shadow leaves
// room for it around the shape (radius plus offset).
struct DropShadow {
    qreal radius = 3;
    QPointF offset{0, -3};
    QColor color = Qt::black;
    qreal opacity = 0;

    // How far the blur reaches beyond the shape.
    qreal spread() const { return radius * 1.5; }

    // The blurred shape of a `size` rounded rectangle, with spread() on every
    // side, coloured; a null image when the shadow is invisible.
    QImage render(const QSizeF& size, qreal cornerRadius, qreal devicePixelRatio = 1.0) const;
    // Draws a shadow render() made for `shape` (unmoved; the offset is
    // applied here), smoothly stretched where it was worked out at a lower
    // resolution.
    void draw(QPainter& painter, const QRectF& shape, const QImage& rendered) const;
    // Renders and draws the shadow of `shape`.
    void paint(QPainter& painter, const QRectF& shape, qreal cornerRadius) const;

    bool operator==(const DropShadow&) const = default;
};

}  // namespace vl
