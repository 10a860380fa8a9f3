#include "freeSpot.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

qint64 covered(const QRect& spot, const QList<QRect>& taken, int gap) {
    qint64 area = 0;
    for (const QRect& widget : taken) {
        const QRect shared = spot.intersected(widget.adjusted(-gap, -gap, gap, gap));
        if (!shared.isEmpty())
            area += qint64(shared.width()) * shared.height() + 1;
    }
    return area;
}

}  // namespace

// A free spot can always slide right and up until a desktop edge or a widget
// stops it, so only spots touching those on their right and top are tried.
QPoint freeSpot(const QRect& area, const QList<QRect>& taken, QSize size, int margin, int gap) {
    const QRect room = area.adjusted(margin, margin, -margin, -margin);
    QList<int> lefts{room.right() + 1 - size.width()};
    QList<int> tops{room.top()};
    for (const QRect& widget : taken) {
        lefts << widget.left() - gap - size.width();
        tops << widget.bottom() + 1 + gap;
    }
    std::sort(lefts.begin(), lefts.end(), std::greater<>());
    std::sort(tops.begin(), tops.end());

    QPoint best(std::max(room.left(), lefts.first()), room.top());
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const int left : std::as_const(lefts)) {
        for (const int top : std::as_const(tops)) {
            const QRect spot(QPoint(left, top), size);
            if (!room.contains(spot))
                continue;
            const qint64 cover = covered(spot, taken, gap);
            if (cover == 0)
                return spot.topLeft();
            if (cover < leastCovered) {
                leastCovered = cover;
                best = spot.topLeft();
            }
        }
    }
    return best;
}
