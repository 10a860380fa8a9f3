#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

namespace vl {

// The one look of keyboard focus on the controls the program draws itself:
// a ring just inside the control's outline, drawn whenever the control has
// focus, in a colour of the control's own (its title or icon colour) so it
// reads on every theme. Controls call paint() last in their paintEvent.
class FocusRing {
public:
    static constexpr qreal lineWidth = 2.0;
    // How far inside the outline the ring runs.
    static constexpr qreal inset = 3.0;
    static constexpr qreal opacity = 0.85;

    // Draws the ring when `widget` has focus: `outline` is the control's
    // shape and `radius` its corner radius (half the height for a capsule).
    static void paint(QPainter& painter, const QWidget& widget, const QRectF& outline, qreal radius,
                      const QColor& color);
    // Draws the ring whatever has focus: for a part of a control, such as
    // the current row of a list that has focus.
    static void paint(QPainter& painter, const QRectF& outline, qreal radius, const QColor& color);
};

}  // namespace vl
