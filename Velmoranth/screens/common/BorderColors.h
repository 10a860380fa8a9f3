#pragma once

#include <QColor>

// The light greys that outline the lesson tiles and the number and date cells.
// RGB 234/234/234.
const QColor& grayBorderColor();
// RGB 244/244/244.
const QColor& lightGrayBorderColor();
