#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QPainterPath>
#include <QVariantAnimation>

class QPainter;

namespace vl {

// A stroked and filled path that a view draws, with animations of the path
// as the platform's shape layers have: an added animation runs from what is
// shown now to its end path and, kept when done, leaves that path on show
// while the layer's own path stays as it was.
class ShapeLayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QPainterPath path;
    QColor fillColor = Qt::transparent;
    QColor strokeColor = Qt::black;
    qreal lineWidth = 1.0;
    Qt::PenCapStyle lineCap = Qt::FlatCap;

    // Animates the shown path to `to` over `seconds`; it stays shown after.
    void addPathAnimation(const QPainterPath& to, double seconds, const QEasingCurve& curve);
    int animationCount() const { return m_animationCount; }
    // End path of the latest animation, or the layer's path when none was added.
    QPainterPath targetPath() const;
    // What shows at this moment.
    QPainterPath presentationPath() const;
    // Puts the latest animation's end on show at once (a resize retargets it).
    void retarget(const QPainterPath& to);

    void paint(QPainter& painter) const;

    // The cubic ease-in-ease-out timing of the platform's animations.
    static QEasingCurve easeInEaseOut();

signals:
    void changed();

private:
    QPainterPath m_from;
    QPainterPath m_to;
    bool m_hasAnimation = false;
    int m_animationCount = 0;
    QVariantAnimation m_clock;
};

}  // namespace vl
