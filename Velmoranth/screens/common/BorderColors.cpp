/*
 * Shared outline greys, each built once on first use and returned by reference.
 */
#include "BorderColors.h"

const QColor& grayBorderColor() {
    static const QColor color(234, 234, 234);
    return color;
}

const QColor& lightGrayBorderColor() {
    static const QColor color(244, 244, 244);
    return color;
}
