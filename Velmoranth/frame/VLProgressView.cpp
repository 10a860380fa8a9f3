#include "VLProgressView.h"

#include <QPainter>

namespace {

constexpr double kLineY = 4.0;
constexpr double kAnimationSeconds = 0.5;

}  // namespace

VLProgressView::VLProgressView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    progressLineLayer();
}

vl::ShapeLayer& VLProgressView::progressLineLayer() {
    if (!m_progressLineLayer) {
        m_progressLineLayer = new vl::ShapeLayer(this);
        m_progressLineLayer->fillColor = Qt::transparent;
        m_progressLineLayer->strokeColor = QColor::fromRgbF(241.9f / 255.f, 232.f / 255.f, 171.f / 255.f);
        m_progressLineLayer->lineWidth = 8.0;
        m_progressLineLayer->lineCap = Qt::RoundCap;
        connect(m_progressLineLayer, &vl::ShapeLayer::changed, this, qOverload<>(&QWidget::update));
    }
    return *m_progressLineLayer;
}

void VLProgressView::setStrokeColor(std::optional<QColor> color) {
    m_strokeColor = color;
    if (color) {
        progressLineLayer().strokeColor = *color;
        update();
    }
}

QPainterPath VLProgressView::linePath(double progress) const {
    QPainterPath path;
    path.moveTo(0.0, kLineY);
    path.lineTo(width() * progress, kLineY);
    path.closeSubpath();
    return path;
}

void VLProgressView::updateProgress() {
    if (!m_progress)
        return;
    progressLineLayer().addPathAnimation(linePath(*m_progress), kAnimationSeconds,
                                         vl::ShapeLayer::easeInEaseOut());
}

void VLProgressView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The window can be resized mid-session: keep the line's share of the width.
    if (m_progress && progressLineLayer().animationCount() > 0)
        progressLineLayer().retarget(linePath(*m_progress));
}

void VLProgressView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    progressLineLayer().paint(painter);
}
