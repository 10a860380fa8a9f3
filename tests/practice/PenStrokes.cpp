/*
 * Reads the stroke paths out of a kana's stroke-order SVG and replays them on a widget as mouse
 * drags. `of` finds each stroke path's `d` attribute and turns it into a QPainterPath with
 * `parse`. `write` samples each path at evenly spaced fractions, scales it from the drawing's box
 * to the canvas width and adds a small wobble. It then sends one press, a run of moves and one
 * release per stroke, in the order the drawing lists them.
 */
#include "PenStrokes.h"

#include "Resources.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <cmath>

namespace {

// Side of the square the drawings are laid out in; canvas width divided by this gives the pixel
// scale, e.g. 436 / 109 = 4.
constexpr qreal box = 109.0;
// Each stroke is sampled at t = 0, 1/40, ..., 1, which gives 41 mouse positions.
constexpr int pointsPerStroke = 40;

// The drawings spell every stroke as "M x,y" then relative cubic pieces "c ...".
QPainterPath parse(const QString& d) {
    // Matches signed decimals with an optional exponent, so "-1.5", ".5", "3." and "2e-3" each
    // count as one number whatever separates them.
    static const QRegularExpression number(R"([-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?)");
    QList<qreal> values;
    // mid(1) drops the leading "M"; all other command letters are skipped because only numbers are
    // collected.
    for (auto it = number.globalMatch(d.mid(1)); it.hasNext();)
        values << it.next().captured().toDouble();
    QPainterPath path;
    // Fewer than two numbers gives no start point, so the path comes back empty.
    if (values.size() < 2)
        return path;
    QPointF at(values[0], values[1]);
    path.moveTo(at);
    // Each piece takes six numbers relative to the current point; a trailing incomplete group is
    // ignored. For "M10,20c1,2,3,4,5,6" the controls are (11,22) and (13,24) and the end is
    // (15,26).
    for (qsizetype i = 2; i + 5 < values.size(); i += 6) {
        const QPointF end = at + QPointF(values[i + 4], values[i + 5]);
        path.cubicTo(at + QPointF(values[i], values[i + 1]), at + QPointF(values[i + 2], values[i + 3]), end);
        // The next piece is relative to this end point, not to the stroke's start.
        at = end;
    }
    return path;
}

}  // namespace

QList<QPainterPath> PenStrokes::of(const QString& drawingName) {
    // Looks up "<name>_anim.svg" through the resource lookup; if it cannot be opened the result is
    // an empty list.
    QFile file(vl::Resources::path(drawingName + "_anim", "svg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only a path element whose class attribute comes before d and reads exactly "stroke" matches;
    // group 1 is the d value.
    static const QRegularExpression stroke(R"re(<path class="stroke"[^>]*\bd="([^"]+)")re");
    QList<QPainterPath> strokes;
    const QString svg = QString::fromUtf8(file.readAll());
    for (auto it = stroke.globalMatch(svg); it.hasNext();)
        strokes << parse(it.next().captured(1));
    return strokes;
}

void PenStrokes::write(const QList<QPainterPath>& strokes, QWidget* canvas) {
    // Only the width sets the scale and it applies to both axes, so the drawing keeps its
    // proportions on a non-square canvas.
    const qreal scale = canvas->width() / box;
    for (qsizetype s = 0; s < strokes.size(); ++s) {
        auto pointAt = [&](int i) {
            const qreal t = qreal(i) / pointsPerStroke;
            // The offset is at most 1.5 pixels. The stroke index in the phase makes each stroke
            // bend differently, yet every run yields the same points.
            const QPointF wobble(1.5 * std::sin(7.0 * t + s), 1.5 * std::cos(5.0 * t + s));
            return (strokes[s].pointAtPercent(t) * scale + wobble).toPoint();
        };
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, pointAt(0));
        for (int i = 1; i <= pointsPerStroke; ++i)
            QTest::mouseMove(canvas, pointAt(i));
        // Release happens at the same point as the last move, so the stroke ends exactly where t =
        // 1 lands.
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, pointAt(pointsPerStroke));
    }
}
