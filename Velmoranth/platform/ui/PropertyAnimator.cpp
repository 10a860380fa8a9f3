/*
 * Drives one numeric property along a spring curve. A QVariantAnimation runs from 0 to 1 over the
 * duration as a clock of time fraction. Each tick goes through apply, which maps the fraction
 * through springProgress and writes start + (end − start) × progress to the target's property. The
 * start value is read from the target once, on the first start or the first setFractionComplete,
 * and reversal reuses it.
 */
#include "PropertyAnimator.h"

#include <cmath>

namespace vl {

namespace {

// Chosen so a critically damped spring has covered 99.9% of its way when its
// duration is up, as the platform tunes its springs to their duration.
constexpr double kStiffness = 9.23;

// Unit step response of a spring with natural frequency kStiffness and damping ratio zeta. At zeta
// 1 or above it uses the critically damped form. Below 1 it uses the underdamped form, which
// passes 1 before settling.
double rawSpring(double t, double zeta) {
    const double omega = kStiffness;
    if (zeta >= 1.0)
        return 1.0 - (1.0 + omega * t) * std::exp(-omega * t);
    const double damped = omega * std::sqrt(1.0 - zeta * zeta);
    return 1.0 - std::exp(-zeta * omega * t) *
                     (std::cos(damped * t) + zeta * omega / damped * std::sin(damped * t));
}

}  // namespace

PropertyAnimator::PropertyAnimator(QObject* target, QByteArray property, qreal endValue, double duration,
                                   double dampingRatio, QObject* parent)
    : QObject(parent),
      m_target(target),
      m_property(std::move(property)),
      m_endValue(endValue),
      m_duration(duration),
      m_dampingRatio(dampingRatio) {
    m_clock.setStartValue(0.0);
    m_clock.setEndValue(1.0);
    m_clock.setDuration(int(std::lround(duration * 1000.0)));
    connect(&m_clock, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        apply(value.toDouble());
    });
    connect(&m_clock, &QVariantAnimation::finished, this, &PropertyAnimator::finished);
}

double PropertyAnimator::springProgress(double t, double dampingRatio) {
    if (t <= 0.0)
        return 0.0;
    if (t >= 1.0)
        return 1.0;
    // Dividing by the value at t = 1 makes the curve end on exactly 1, so the property lands on
    // the end value; with zeta 1 the raw value there is about 0.999.
    return rawSpring(t, dampingRatio) / rawSpring(1.0, dampingRatio);
}

void PropertyAnimator::captureStart() {
    // Later calls keep the first start value, so reversing or scrubbing runs along the same path
    // and does not restart from wherever the property now stands.
    if (m_started)
        return;
    m_started = true;
    if (m_target)
        m_startValue = m_target->property(m_property.constData()).toReal();
}

void PropertyAnimator::apply(double timeFraction) {
    if (!m_target) {
        // A destroyed target stops the clock, so no further ticks try to write to it.
        m_clock.stop();
        return;
    }
    const double progress = springProgress(timeFraction, m_dampingRatio);
    m_target->setProperty(m_property.constData(), m_startValue + (m_endValue - m_startValue) * progress);
}

void PropertyAnimator::startAnimation() {
    if (!m_target || isRunning())
        return;
    captureStart();
    m_clock.start();
}

void PropertyAnimator::stopAnimation() {
    m_clock.stop();
}

bool PropertyAnimator::isRunning() const {
    return m_clock.state() == QAbstractAnimation::Running;
}

double PropertyAnimator::fractionComplete() const {
    if (m_clock.duration() <= 0)
        return m_started && m_clock.state() == QAbstractAnimation::Stopped ? 1.0 : 0.0;
    return double(m_clock.currentTime()) / double(m_clock.duration());
}

void PropertyAnimator::setFractionComplete(double fraction) {
    captureStart();
    // The fraction is clamped to 0..1 and rounded to whole milliseconds; 0.5 of a 0.3 s animator
    // sets 150 ms. apply then writes the value for that time directly.
    m_clock.setCurrentTime(int(std::lround(qBound(0.0, fraction, 1.0) * m_clock.duration())));
    apply(fractionComplete());
}

void PropertyAnimator::setReversed(bool reversed) {
    m_reversed = reversed;
    m_clock.setDirection(reversed ? QAbstractAnimation::Backward : QAbstractAnimation::Forward);
    // Before a start there is nothing to replay, and a running clock simply carries on in its new
    // direction.
    if (!m_started || isRunning())
        return;
    // Checks that there is still room to run in the new direction: above 0 when reversed, below 1
    // going forward.
    const bool atEnd = reversed ? fractionComplete() > 0.0 : fractionComplete() < 1.0;
    if (atEnd && m_target) {
        const int at = m_clock.currentTime();
        // start() begins from the start of the current direction, so the time is put back at once
        // to play on from where the clock stood.
        m_clock.start();
        m_clock.setCurrentTime(at);
    }
}

}  // namespace vl
