#pragma once

#include "Image.h"

#include <QColor>
#include <QSizeF>

// An image of `size` points filled with `color`, at the main screen's pixel
// density; a null image when the size holds no pixels.
vl::Image colorImage(const QColor& color, const QSizeF& size);
