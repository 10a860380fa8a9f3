#pragma once

#include <QGraphicsEffect>

namespace vl {

// Draws a widget and its children scaled about their centre, which is how a
// view's scale transform shows here, and at an opacity, as a view's alpha;
// at scale 1 and full opacity it draws them untouched.
class ScaleEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    using QGraphicsEffect::QGraphicsEffect;

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

protected:
    void draw(QPainter* painter) override;

private:
    qreal m_scale = 1.0;
    qreal m_opacity = 1.0;
};

}  // namespace vl
