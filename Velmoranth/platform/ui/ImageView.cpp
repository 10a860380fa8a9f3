/*
 * Paints in three passes. First the layer's background without its border, then the image clipped
 * to the layer's rounded corners and placed by imageRect, then the border alone on top. The tinted
 * copy is rebuilt in setImage, which is why setTintColor goes through setImage.
 */
#include "ImageView.h"

#include <QPainter>
#include <QPainterPath>

namespace vl {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageView::setImage(const Image& image) {
    m_image = image;
    // m_tinted stays null without a tint; paintEvent then draws m_image instead.
    m_tinted = m_tintColor ? image.tinted(*m_tintColor) : Image();
    updateGeometry();
    update();
}

void ImageView::setContentMode(ContentMode mode) {
    m_contentMode = mode;
    update();
}

void ImageView::setTintColor(std::optional<QColor> color) {
    m_tintColor = color;
    setImage(m_image);
}

QRectF ImageView::imageRect(QSizeF imageSize, const QRectF& bounds, ContentMode mode) {
    // An empty image size or scaleToFill fills the bounds exactly. center keeps the natural size,
    // centred.
    if (imageSize.isEmpty() || mode == ContentMode::scaleToFill)
        return bounds;
    QSizeF size = imageSize;
    if (mode == ContentMode::scaleAspectFit)
        size.scale(bounds.size(), Qt::KeepAspectRatio);
    else if (mode == ContentMode::scaleAspectFill)
        size.scale(bounds.size(), Qt::KeepAspectRatioByExpanding);
    QRectF rect(QPointF(0, 0), size);
    rect.moveCenter(bounds.center());
    return rect;
}

QSize ImageView::sizeHint() const {
    return m_image.isNull() ? QSize(0, 0) : m_image.size().toSize();
}

void ImageView::setAlpha(qreal alpha) {
    // Values outside 0 to 1 are clamped rather than rejected.
    m_alpha = qBound(0.0, alpha, 1.0);
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The opacity covers all three passes, the border included.
    painter.setOpacity(m_alpha);
    const QRectF bounds = rect();
    Layer fill = m_layer;
    fill.borderWidth = 0.0;
    fill.paint(painter, bounds);
    const Image& shown = m_tintColor ? m_tinted : m_image;
    if (!shown.isNull()) {
        QPainterPath clip;
        clip.addRoundedRect(bounds, m_layer.cornerRadius, m_layer.cornerRadius);
        painter.save();
        painter.setClipPath(clip);
        shown.draw(painter, imageRect(shown.size(), bounds, m_contentMode));
        painter.restore();
    }
    // As on a view's layer, the border lies over the content.
    Layer border = m_layer;
    border.backgroundColor.reset();
    border.paint(painter, bounds);
}

}  // namespace vl
