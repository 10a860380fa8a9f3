/*
 * Fills a premultiplied ARGB image with one colour at the primary screen's pixel ratio, or at
 * ratio 1 with no screen; for example, 10×4 points at ratio 2 give 20×8 pixels.
 */
#include "colorImage.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

vl::Image colorImage(const QColor& color, const QSizeF& size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QSize pixels = (size * ratio).toSize();
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    image.setDevicePixelRatio(ratio);
    return vl::Image(image);
}
