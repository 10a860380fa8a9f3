/*
 * Keeps one blurred shadow image and makes it again only when the shadow, the shape's size or
 * corner radius, or the screen density changes. Until the first paint, each such change starts a
 * render on a pool thread. paintEvent then takes that result if it was made for the density being
 * painted, and otherwise renders on the spot.
 */
#include "ShadowView.h"

#include <QPainter>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace vl {

ShadowView::ShadowView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShadowView::setShadow(const DropShadow& shadow) {
    if (shadow == m_shadow)
        return;
    m_shadow = shadow;
    m_rendered = QImage();
    renderAhead();
    update();
}

void ShadowView::setShape(const QRectF& shape, qreal cornerRadius) {
    // A move alone keeps the rendered image; only a new size or radius needs a new blur.
    const bool resized = shape.size() != m_shape.size() || cornerRadius != m_cornerRadius;
    m_shape = shape;
    m_cornerRadius = cornerRadius;
    if (resized) {
        m_rendered = QImage();
        renderAhead();
    }
    update();
}

void ShadowView::renderAhead() {
    // The old future is dropped first, so a stale render is never taken; after the first paint,
    // renders wait for paintEvent.
    m_ahead = {};
    if (m_painted || m_shape.isEmpty() || m_shadow.opacity <= 0)
        return;
    auto promise = std::make_shared<std::promise<QImage>>();
    m_ahead = promise->get_future().share();
    m_aheadRatio = devicePixelRatioF();
    QThreadPool::globalInstance()->start(
        [promise, shadow = m_shadow, size = m_shape.size(), radius = m_cornerRadius, ratio = m_aheadRatio] {
            promise->set_value(shadow.render(size, radius, ratio));
        });
}

QImage ShadowView::takeRendered(qreal devicePixelRatio) {
    const std::shared_future<QImage> ahead = std::exchange(m_ahead, {});
    // get() blocks until the pool thread finishes. A render made for another density, say 1.0 when
    // painting at 2.0, is thrown away and made again here.
    if (ahead.valid() && m_aheadRatio == devicePixelRatio)
        return ahead.get();
    return m_shadow.render(m_shape.size(), m_cornerRadius, devicePixelRatio);
}

void ShadowView::paintEvent(QPaintEvent*) {
    m_painted = true;
    QPainter painter(this);
    if (m_rendered.isNull() || m_renderedRatio != devicePixelRatioF()) {
        m_renderedRatio = devicePixelRatioF();
        m_rendered = takeRendered(m_renderedRatio);
    }
    m_shadow.draw(painter, m_shape, m_rendered);
}

}  // namespace vl
