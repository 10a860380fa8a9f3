#pragma once

#include <QImage>

namespace vl {

// Every colour channel turned into its inverse (255 - v); alpha is kept.
class ColorInvert {
public:
    static QImage apply(const QImage& image);
};

}  // namespace vl
