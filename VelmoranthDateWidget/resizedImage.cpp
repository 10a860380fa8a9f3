/*
 * Renders at the application's device pixel ratio, or at 1 when no GUI application exists.
 */
#include "resizedImage.h"

#include <QGuiApplication>

vl::Image resizedImage(const vl::Image& image, qreal width, qreal height) {
    const qreal scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return vl::Image(image.toImage(QSizeF(width, height), scale));
}
