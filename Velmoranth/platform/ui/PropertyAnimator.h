#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

namespace vl {

// Moves one numeric property of a target object to an end value along a
// spring curve, like the platform's property animators: it can be started,
// read and set by the fraction of its time that has passed, and reversed so
// the value runs back along the same curve. The target is held weakly.
class PropertyAnimator : public QObject {
    Q_OBJECT
public:
    PropertyAnimator(QObject* target, QByteArray property, qreal endValue, double duration,
                     double dampingRatio, QObject* parent = nullptr);

    void startAnimation();
    void stopAnimation();
    bool isRunning() const;

    // Fraction of the duration that has passed, 0 until the first frame.
    double fractionComplete() const;
    void setFractionComplete(double fraction);

    bool isReversed() const { return m_reversed; }
    // Reversing a running animator turns it round where it is; reversing a
    // finished one plays it back from its end.
    void setReversed(bool reversed);

    double duration() const { return m_duration; }
    double dampingRatio() const { return m_dampingRatio; }
    qreal endValue() const { return m_endValue; }

    // Progress along a spring of `dampingRatio` at time fraction `t`, 0 to 1.
    static double springProgress(double t, double dampingRatio);

signals:
    void finished();

private:
    void apply(double timeFraction);
    void captureStart();

    QPointer<QObject> m_target;
    QByteArray m_property;
    qreal m_endValue;
    qreal m_startValue = 0.0;
    bool m_started = false;
    bool m_reversed = false;
    double m_duration;
    double m_dampingRatio;
    QVariantAnimation m_clock;
};

}  // namespace vl
