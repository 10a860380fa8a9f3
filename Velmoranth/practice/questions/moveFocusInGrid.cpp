/*
 * Moves keyboard focus up or down by scoring each candidate's centre against the focused control's
 * centre and focusing the lowest score.
 */
#include "moveFocusInGrid.h"

#include <algorithm>
#include <limits>

bool moveFocusInGrid(const QList<QWidget*>& controls, bool down) {
    const auto focused = std::find_if(controls.cbegin(), controls.cend(), [](QWidget* c) { return c->hasFocus(); });
    if (focused == controls.cend())
        return false;
    const QPoint from = (*focused)->geometry().center();
    QWidget* best = nullptr;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (QWidget* control : controls) {
        const QPoint to = control->geometry().center();
        // Positive only for controls strictly below (when down) or above, so controls in the same
        // row score zero and are skipped.
        const int rows = down ? to.y() - from.y() : from.y() - to.y();
        if (rows <= 0 || control->focusPolicy() == Qt::NoFocus || !control->isVisible())
            continue;
        // Nearer rows first, then the column closest to the focused one.
        const qint64 distance = qint64(rows) * 100000 + qAbs(to.x() - from.x());
        // A strict comparison keeps the earliest of equally distant controls in list order.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = control;
        }
    }
    if (!best)
        return false;
    best->setFocus(Qt::TabFocusReason);
    return true;
}
