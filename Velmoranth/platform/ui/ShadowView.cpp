#include "ShadowView.h"

#include <QPainter>

namespace vl {

ShadowView::ShadowView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShadowView::setShadow(const DropShadow& shadow) {
    if (shadow == m_shadow)
        return;
    m_shadow = shadow;
    m_rendered = QImage();
    update();
}

void ShadowView::setShape(const QRectF& shape, qreal cornerRadius) {
    if (shape.size() != m_shape.size() || cornerRadius != m_cornerRadius)
        m_rendered = QImage();
    m_shape = shape;
    m_cornerRadius = cornerRadius;
    update();
}

void ShadowView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_rendered.isNull() || m_renderedRatio != devicePixelRatioF()) {
        m_renderedRatio = devicePixelRatioF();
        m_rendered = m_shadow.render(m_shape.size(), m_cornerRadius, devicePixelRatioF());
    }
    m_shadow.draw(painter, m_shape, m_rendered);
}

}  // namespace vl
