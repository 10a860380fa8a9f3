#include "VLInteractiveCell.h"

#include "FocusRing.h"
#include "ScaleEffect.h"
#include "Scheduler.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

constexpr double kAnimationSeconds = 0.3;
constexpr double kDampingRatio = 1.0;
constexpr qreal kPressedScale = 0.9;
constexpr double kGrowDelaySeconds = 0.2;

}  // namespace

VLInteractiveCell::VLInteractiveCell(QWidget* parent)
    : QWidget(parent), m_scaleEffect(new vl::ScaleEffect(this)) {
    setGraphicsEffect(m_scaleEffect);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

VLInteractiveCell::~VLInteractiveCell() = default;

qreal VLInteractiveCell::transformScale() const {
    return m_scaleEffect->scale();
}

void VLInteractiveCell::setTransformScale(qreal scale) {
    m_scaleEffect->setScale(scale);
}

void VLInteractiveCell::touchesBegan() {
    // Fresh animators for every press; whatever the last press left running goes.
    m_animatorScaleDown = std::make_unique<vl::PropertyAnimator>(this, "transformScale", kPressedScale,
                                                                 kAnimationSeconds, kDampingRatio);
    m_animatorScaleUp = std::make_unique<vl::PropertyAnimator>(this, "transformScale", 1.0, kAnimationSeconds,
                                                               kDampingRatio);
    m_animatorScaleDown->startAnimation();
}

void VLInteractiveCell::touchesEnded() {
    releaseTouch();
}

void VLInteractiveCell::releaseTouch() {
    if (!m_animatorScaleDown)
        return;
    if (m_animatorScaleDown->fractionComplete() == 0.0) {
        // Released before the shrink could show: let it show, then grow.
        vl::Scheduler::main().after(kGrowDelaySeconds, this, [this] {
            if (m_animatorScaleUp) {
                m_animatorScaleDown->stopAnimation();
                m_animatorScaleUp->startAnimation();
            }
        });
    } else {
        m_animatorScaleDown->setReversed(true);
    }
}

void VLInteractiveCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_layer.paint(painter, rect());
    vl::FocusRing::paint(painter, *this, QRectF(rect()), m_layer.cornerRadius, palette().color(QPalette::Highlight));
}

void VLInteractiveCell::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    touchesBegan();
}

void VLInteractiveCell::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    touchesEnded();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void VLInteractiveCell::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VLInteractiveCell::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_pressed) {
        m_pressed = false;
        touchesEnded();
    }
}
