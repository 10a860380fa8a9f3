/*
 * Loads the weekday pictures by name and draws the ground. required turns a null image into a
 * WidgetFailure naming the picture, so the callers either get an image or an exception.
 */
#include "WidgetPictures.h"

#include "WidgetFailure.h"

#include <QPainter>

namespace WidgetPictures {

namespace {

constexpr int backgroundOverhang = 10;

vl::Image required(const QString& name) {
    vl::Image image = vl::Image::named(name);
    if (image.isNull())
        throw WidgetFailure(QStringLiteral("missing picture %1").arg(name));
    return image;
}

}  // namespace

vl::Image background(const QString& romaji) { return required(QStringLiteral("color_bubble/") + romaji); }

vl::Image weekday(const QString& romaji) { return required(QStringLiteral("week_image/") + romaji); }

void drawBackground(QPainter& painter, const vl::Image& image, const QRect& bounds) {
    // Example: bounds of 170 by 170 grow to 190 by 190. A 200 by 100 image is scaled by 1.9 to 380
    // by 190 and centred, and the clip then cuts it back to bounds.
    const QRectF area =
        QRectF(bounds).adjusted(-backgroundOverhang, -backgroundOverhang, backgroundOverhang, backgroundOverhang);
    QRectF target(QPointF(0, 0), image.size().scaled(area.size(), Qt::KeepAspectRatioByExpanding));
    target.moveCenter(area.center());
    // Saving and restoring keeps the clip from reaching anything the caller paints afterwards.
    painter.save();
    painter.setClipRect(bounds);
    image.draw(painter, target);
    painter.restore();
}

}  // namespace WidgetPictures
