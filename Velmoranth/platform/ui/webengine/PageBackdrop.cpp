/*
 * Paints the last picture given, stretched to the item's size, or nothing while it has none.
 */
#include "PageBackdrop.h"

#include <QPainter>

PageBackdrop::PageBackdrop(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // Negative z draws it beneath its parent's content.
    setZ(-1);
}

void PageBackdrop::setImage(const QImage& image) {
    m_image = image;
    update();
}

void PageBackdrop::paint(QPainter* painter) {
    if (!m_image.isNull())
        painter->drawImage(QRectF(0, 0, width(), height()), m_image);
}
