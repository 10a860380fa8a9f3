#pragma once

#include <QList>
#include <QPainterPath>
#include <QString>

class QWidget;

// The strokes of a kana's stroke-order drawing, for writing it on a canvas
// the way a learner's pen would.
class PenStrokes {
public:
    // The strokes of the drawing "<name>_anim" in its 109-unit box; empty
    // when the drawing is missing.
    static QList<QPainterPath> of(const QString& drawingName);

    // Drags the mouse along every stroke, scaled from the box onto `canvas`
    // and bent a little as a hand would.
    static void write(const QList<QPainterPath>& strokes, QWidget* canvas);
};
