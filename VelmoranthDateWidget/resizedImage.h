#pragma once

#include <Image.h>

// `image` drawn whole into a new picture of `width` by `height` points at the
// screen's scale, stretched to fill it whatever its own proportions.
vl::Image resizedImage(const vl::Image& image, qreal width, qreal height);
