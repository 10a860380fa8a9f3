/*
 * Rescales an attachment's bounds to height h, keeping its x position.
 */
#include "setImageHeight.h"

void setImageHeight(vl::TextAttachment& attachment, qreal h) {
    if (attachment.image.isNull())
        return;
    const QSizeF size = attachment.image.size();
    if (size.height() <= 0.0)
        return;
    // Here y = 6 - h/2, so y + h/2 = 6; for h = 20, y is -4.
    const qreal y = (h - 16.0) * -0.5 - 2.0;
    attachment.bounds = QRectF(attachment.bounds.x(), y, size.width() / size.height() * h, h);
}
