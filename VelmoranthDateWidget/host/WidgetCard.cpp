/*
 * Draws a widget's card as an image. size gives each family's size in points and shape gives its
 * rounded outline. render lays out the view made for one entry at that size and paints it into a
 * transparent image, then keeps it only inside the outline. empty fills the same outline with a
 * light grey.
 */
#include "WidgetCard.h"

#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <memory>

namespace {

const QColor emptyCardColor(229, 229, 234);

QImage blank(QSize points, qreal scale) {
    // The pixel size is points times scale: a small card of 170 by 170 points at scale 2 is 340 by
    // 340 pixels. The ratio lets painters keep working in points.
    QImage image(points * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QPainterPath WidgetCard::shape(QSize size) {
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), size), cornerRadius, cornerRadius);
    return outline;
}

QSize WidgetCard::size(WidgetFamily family) {
    switch (family) {
    case WidgetFamily::systemSmall: return {170, 170};
    case WidgetFamily::systemMedium: return {364, 170};
    case WidgetFamily::systemLarge: break;
    }
    // systemLarge, and any value the switch does not name, gets 364 by 382.
    return {364, 382};
}

QImage WidgetCard::render(const StaticConfiguration& widget, const TimelineEntry& entry, WidgetFamily family,
                          qreal scale) {
    const QSize points = size(family);
    // The unique_ptr deletes the view even when rendering throws.
    const std::unique_ptr<QWidget> view(widget.content(entry, family));
    view->resize(points);
    if (view->layout())
        view->layout()->activate();
    QImage content = blank(points, scale);
    view->render(&content);

    // The rounded shape first, then the view drawn only where the shape is.
    QImage card = blank(points, scale);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(points), Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(QPointF(0, 0), content);
    return card;
}

QImage WidgetCard::empty(WidgetFamily family, qreal scale) {
    const QSize points = size(family);
    QImage card = blank(points, scale);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(points), emptyCardColor);
    return card;
}
