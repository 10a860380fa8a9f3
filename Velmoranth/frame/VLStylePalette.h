#pragma once

#include "Image.h"

#include <QColor>

// The nine values of a theme, in the order screens and cells know them by.
struct VLStylePalette {
    QColor textColor;
    QColor secondaryColor;  // kept for completeness; no screen reads it
    QColor subtleColor;
    QColor accentColor;
    QColor accentTextColor;
    QColor borderColor;
    QColor panelColor;
    QColor iconTintColor;
    vl::Image backgroundImage;  // null when the resource is missing
};
