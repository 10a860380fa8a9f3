/*
 * Paints its image stretched over its parent's whole area, below the parent's other children at z
 * −1, and follows the parent's width and height; without an image it paints nothing.
 */
#include "QuickBackdrop.h"

#include <QPainter>

QuickBackdrop::QuickBackdrop(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setZ(-1);
    // The parent is dereferenced here and tracked, so it must not be null.
    const auto follow = [this, parent] { setSize(parent->size()); };
    connect(parent, &QQuickItem::widthChanged, this, follow);
    connect(parent, &QQuickItem::heightChanged, this, follow);
    follow();
}

void QuickBackdrop::setImage(const QImage& image) {
    m_image = image;
    update();
}

void QuickBackdrop::paint(QPainter* painter) {
    if (!m_image.isNull())
        painter->drawImage(QRectF(0, 0, width(), height()), m_image);
}
