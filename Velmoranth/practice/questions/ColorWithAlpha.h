#pragma once

#include <QColor>

// `color` with its alpha replaced, as the screens tone a palette colour down.
inline QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(float(alpha));
    return color;
}
