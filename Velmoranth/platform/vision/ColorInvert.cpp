#include "ColorInvert.h"

namespace vl {

QImage ColorInvert::apply(const QImage& image) {
    // Premultiplied pixels would invert into colours brighter than their alpha.
    QImage inverted = image.convertToFormat(QImage::Format_ARGB32);
    inverted.invertPixels(QImage::InvertRgb);
    return inverted;
}

}  // namespace vl
