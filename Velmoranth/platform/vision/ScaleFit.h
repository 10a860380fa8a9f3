#pragma once

#include <QImage>

namespace vl {

// How an image of any size becomes a classifier's square input: grey, the
// whole image scaled into the square with its proportions kept, centred on
// black.
class ScaleFit {
public:
    // A grey image `side` pixels square (0.299 R + 0.587 G + 0.114 B, area
    // averaging when shrinking); null for a null image or without the
    // image-analysis runtime.
    static QImage apply(const QImage& image, int side);
};

}  // namespace vl
