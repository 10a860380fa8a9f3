/*
 * Makes a focusable card that shrinks through a graphics effect while a left button is held and
 * grows back when released. It emits clicked() on a release inside it, or on Space, Return or
 * Enter. The transformScale property forwards to the scale effect so property animators can drive
 * it. A child overlay drawn above the content shows the focus ring, and an accessibility factory
 * presents the card to screen readers.
 */
#include "VLInteractiveCell.h"

#include "FocusRing.h"
#include "ScaleEffect.h"
#include "Scheduler.h"
#include "installAccessibleFactory.h"

#include <QAccessibleWidget>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

constexpr double kAnimationSeconds = 0.3;
constexpr double kDampingRatio = 1.0;
constexpr qreal kPressedScale = 0.9;
constexpr double kGrowDelaySeconds = 0.2;

// A card the keyboard reaches on its own is a button to a screen reader, and
// pressing it is a tap. A card that is no Tab stop belongs to a list, which
// tells its items itself.
class AccessibleCell : public QAccessibleWidget {
public:
    explicit AccessibleCell(QWidget* cell) : QAccessibleWidget(cell, QAccessible::PushButton) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QAccessible::Role role() const override {
        // The role is read from the current focus policy on every query, so changing the policy
        // after construction changes what screen readers announce.
        return widget()->focusPolicy() & Qt::TabFocus ? QAccessible::PushButton : QAccessible::Client;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction())
            emit static_cast<VLInteractiveCell*>(widget())->clicked();
    }
};

QAccessibleInterface* accessibleCell(const QString& className, QObject* object) {
    // Only objects whose class name matches get this interface; the widget check backs the cast
    // that follows.
    if (className == QLatin1String("VLInteractiveCell") && object->isWidgetType())
        return new AccessibleCell(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

// The focus ring above the cell's own content (a picture filling the card
// would hide a ring the cell drew beneath it). Made on first focus, so cells
// that never take it cost nothing.
class VLInteractiveCell::FocusRingOverlay : public QWidget {
public:
    explicit FocusRingOverlay(VLInteractiveCell& cell) : QWidget(&cell), m_cell(cell) {
        // Ignoring the mouse lets presses through to the cell, and NoFocus keeps the overlay out
        // of the Tab chain so focus stays on the cell.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The ring follows the cell's current corner radius and its palette's highlight colour.
        vl::FocusRing::paint(painter, QRectF(rect()), m_cell.layer().cornerRadius,
                             m_cell.palette().color(QPalette::Highlight));
    }

private:
    VLInteractiveCell& m_cell;
};

VLInteractiveCell::VLInteractiveCell(QWidget* parent)
    : QWidget(parent), m_scaleEffect(new vl::ScaleEffect(this)) {
    setGraphicsEffect(m_scaleEffect);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    vl::installAccessibleFactory(&accessibleCell);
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
    // Both animators are made now, but only the shrink starts; releaseTouch decides how the card
    // grows back.
    m_animatorScaleUp = std::make_unique<vl::PropertyAnimator>(this, "transformScale", 1.0, kAnimationSeconds,
                                                               kDampingRatio);
    m_animatorScaleDown->startAnimation();
}

void VLInteractiveCell::touchesEnded() {
    releaseTouch();
}

void VLInteractiveCell::releaseTouch() {
    // With no press since construction there is nothing to undo.
    if (!m_animatorScaleDown)
        return;
    if (m_animatorScaleDown->fractionComplete() == 0.0) {
        // Released before the shrink could show: let it show, then grow.
        vl::Scheduler::main().after(kGrowDelaySeconds, this, [this] {
            // A later press replaces both animators, so the callback uses whichever pair exists
            // when it fires. It stops the shrink so the two animators never drive the property at
            // the same time.
            if (m_animatorScaleUp) {
                m_animatorScaleDown->stopAnimation();
                m_animatorScaleUp->startAnimation();
            }
        });
    } else {
        // Once under way, the shrink is played backwards to full size from wherever it has
        // reached; the grow animator is not used on this path.
        m_animatorScaleDown->setReversed(true);
    }
}

void VLInteractiveCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_layer.paint(painter, rect());
}

void VLInteractiveCell::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!m_focusRing)
        m_focusRing = new FocusRingOverlay(*this);
    // The overlay is sized and raised on every focus-in, because children added after it was
    // created would otherwise stack above it.
    m_focusRing->setGeometry(rect());
    m_focusRing->raise();
    m_focusRing->show();
}

void VLInteractiveCell::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (m_focusRing)
        m_focusRing->hide();
}

void VLInteractiveCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_focusRing)
        m_focusRing->setGeometry(rect());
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
    // The recorded flag keeps a left release that follows a press elsewhere from clicking. The
    // card grows back even when the pointer has left it, but only a release inside emits
    // clicked().
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    touchesEnded();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void VLInteractiveCell::keyPressEvent(QKeyEvent* event) {
    // Keys emit clicked() directly, with no shrink animation.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VLInteractiveCell::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden while held, the card would never see the release, so it is grown back now rather than
    // left small for when it is shown again.
    if (m_pressed) {
        m_pressed = false;
        touchesEnded();
    }
}
