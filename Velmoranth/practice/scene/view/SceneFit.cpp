/*
 * Works out the screen box of a model's projected front face and the scale that makes its longer
 * side take the view's share.
 */
#include "SceneFit.h"

#include <cmath>

QRectF SceneFit::projectedBox(QPointF a, QPointF b, QPointF d) {
    return {a, QSizeF(std::abs(b.x() - a.x()), std::abs(d.y() - b.y()))};
}

std::optional<double> SceneFit::scale(const QSizeF& box, const QSizeF& view) {
    const bool wide = box.width() > box.height();
    const double extent = wide ? box.width() : box.height();
    const double room = wide ? view.width() : view.height();
    if (!(extent > 0.0) || !(room > 0.0))
        return std::nullopt;
    // For a box 100 wide by 50 high in an 800 by 600 view the box is wide, so the scale is 0.6 ×
    // 800 / 100 = 4.8.
    return viewShare * room / extent;
}
