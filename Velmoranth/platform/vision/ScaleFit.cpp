/*
 * Hands the fit to the shared vision runtime; a null image, a non-positive side or no runtime
 * gives a null image.
 */
#include "ScaleFit.h"

#include "VisionRuntime.h"

namespace vl {

QImage ScaleFit::apply(const QImage& image, int side) {
    if (image.isNull() || side <= 0)
        return {};
    VisionRuntime* runtime = VisionRuntime::shared();
    return runtime ? runtime->scaleFit(image, side) : QImage();
}

}  // namespace vl
