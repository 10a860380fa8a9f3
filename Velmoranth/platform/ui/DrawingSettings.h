#pragma once

#include "DynamicColor.h"

#include <QString>

namespace vl {

// What the drawing canvas draws new shapes with.
struct DrawingSettings {
    qreal strokeWidth = 2.0;
    DynamicColor strokeColor = QColor(Qt::black);
    DynamicColor fillColor = QColor(Qt::black);
    qreal fontSize = 18.0;
    QString fontName;
};

}  // namespace vl
