#pragma once

#include <QGraphicsEffect>

namespace vl {

// Draws a widget and its children scaled about their centre, which is how a
// view's scale transform shows here; at scale 1 it draws them untouched.
class ScaleEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    using QGraphicsEffect::QGraphicsEffect;

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

protected:
    void draw(QPainter* painter) override;

private:
    qreal m_scale = 1.0;
};

}  // namespace vl
