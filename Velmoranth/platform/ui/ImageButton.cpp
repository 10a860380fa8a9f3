/*
 * Paints a picture button in three layers: the button's Layer background and border, then the
 * image fitted inside the insets, then the focus ring. The tinted copy is made once, when the tint
 * is set, and kept in m_shown, so painting never re-tints.
 */
#include "ImageButton.h"

#include "FocusRing.h"
#include "ImageView.h"

#include <QPainter>

namespace vl {

ImageButton::ImageButton(const Image& image, QWidget* parent)
    : QAbstractButton(parent), m_image(image), m_shown(image) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ImageButton::setTintColor(std::optional<QColor> color) {
    m_tintColor = color;
    // Tinting renders a new image. Clearing the tint goes back to the original image.
    m_shown = color ? m_image.tinted(*color) : m_image;
    update();
}

void ImageButton::setContentInsets(const QMarginsF& insets) {
    m_insets = insets;
    update();
}

QSize ImageButton::sizeHint() const {
    const QSizeF image = m_image.isNull() ? QSizeF(22, 22) : m_image.size();
    return (image.grownBy(m_insets)).toSize();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_layer.paint(painter, rect());
    if (!m_shown.isNull()) {
        // A pressed button dims, as the system's buttons do.
        painter.save();
        // Disabled buttons dim to the same 0.4 as pressed ones.
        if (isDown() || !isEnabled())
            painter.setOpacity(0.4);
        const QRectF content = QRectF(rect()).marginsRemoved(m_insets);
        m_shown.draw(painter, ImageView::imageRect(m_shown.size(), content, ImageView::ContentMode::scaleAspectFit));
        painter.restore();
    }
    // Without a tint, the ring takes the palette's window-text colour.
    FocusRing::paint(painter, *this, QRectF(rect()), m_layer.cornerRadius,
                     m_tintColor.value_or(palette().color(QPalette::WindowText)));
}

}  // namespace vl
