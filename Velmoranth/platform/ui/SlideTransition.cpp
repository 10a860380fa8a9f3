/*
 * Slides a widget along a cubic ease-out and records the running animation in a dynamic property
 * on the widget. settle uses that property to find the animation, stop it and put the widget at
 * its end position. Starting a new slide settles any earlier one first.
 */
#include "SlideTransition.h"

#include <QPropertyAnimation>
#include <QWidget>

#include <cmath>

namespace vl {

namespace {

constexpr const char* kAnimationProperty = "vl.slide";

QPropertyAnimation* running(QWidget* widget) {
    return qobject_cast<QPropertyAnimation*>(widget->property(kAnimationProperty).value<QObject*>());
}

}  // namespace

void SlideTransition::start(QWidget* widget, QPoint from, QPoint to, double seconds) {
    settle(widget);
    // Parented to the widget, the animation is also deleted along with the widget.
    auto* animation = new QPropertyAnimation(widget, "pos", widget);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(int(std::lround(seconds * 1000.0)));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    widget->move(from);
    widget->setProperty(kAnimationProperty, QVariant::fromValue<QObject*>(animation));
    // An animation that runs to its end deletes itself: forget it first, so
    // a later settle never reaches for it.
    QObject::connect(animation, &QAbstractAnimation::finished, widget, [widget, animation] {
        if (running(widget) == animation)
            widget->setProperty(kAnimationProperty, QVariant());
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SlideTransition::settle(QWidget* widget) {
    if (!widget)
        return;
    if (QPropertyAnimation* animation = running(widget)) {
        const QPoint target = animation->endValue().toPoint();
        // The end point is read and the property cleared before stop, because stopping deletes the
        // animation.
        widget->setProperty(kAnimationProperty, QVariant());
        animation->stop();
        widget->move(target);
    }
}

}  // namespace vl
