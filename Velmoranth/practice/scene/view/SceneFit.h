#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// How a word's model is sized to the 3D view: its front face, projected into
// the view, is made to take 0.6 of the view along its longer side.
struct SceneFit {
    static constexpr double viewShare = 0.6;

    // The rectangle spanned by the projections of the front face's top left
    // `a`, top right `b` and bottom right `d` corners.
    static QRectF projectedBox(QPointF a, QPointF b, QPointF d);

    // The model's new scale: the view's width share over the box's width for
    // a box wider than high, else the height share over its height. None when
    // the box or the view has no extent on that side, which no scale can fit.
    static std::optional<double> scale(const QSizeF& box, const QSizeF& view);
};
