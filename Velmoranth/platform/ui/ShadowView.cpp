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
    if (m_rendered.isNull() || m_rendered.devicePixelRatio() != devicePixelRatioF())
        m_rendered = m_shadow.render(m_shape.size(), m_cornerRadius, devicePixelRatioF());
    if (m_rendered.isNull())
        return;
    const qreal spread = m_shadow.spread();
    painter.drawImage(m_shape.topLeft() + m_shadow.offset - QPointF(spread, spread), m_rendered);
}

}  // namespace vl
