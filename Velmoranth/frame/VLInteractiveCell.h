#pragma once

#include "Layer.h"
#include "PropertyAnimator.h"

#include <QWidget>

#include <memory>

namespace vl {
class ScaleEffect;
}

// The base of the pressable cards and rows: it shrinks to 90% while pressed
// and grows back when let go, and reports a tap as clicked().
class VLInteractiveCell : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal transformScale READ transformScale WRITE setTransformScale)
public:
    explicit VLInteractiveCell(QWidget* parent = nullptr);
    ~VLInteractiveCell() override;

    vl::PropertyAnimator* animatorScaleDown() const { return m_animatorScaleDown.get(); }
    vl::PropertyAnimator* animatorScaleUp() const { return m_animatorScaleUp.get(); }

    // Brings the cell back to full size after a press.
    virtual void releaseTouch();

    qreal transformScale() const;
    void setTransformScale(qreal scale);

    vl::Layer& layer() { return m_layer; }

signals:
    void clicked();

protected:
    virtual void touchesBegan();
    virtual void touchesEnded();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class FocusRingOverlay;

    std::unique_ptr<vl::PropertyAnimator> m_animatorScaleDown;
    std::unique_ptr<vl::PropertyAnimator> m_animatorScaleUp;
    vl::ScaleEffect* m_scaleEffect;
    vl::Layer m_layer;
    bool m_pressed = false;
    FocusRingOverlay* m_focusRing = nullptr;
};
