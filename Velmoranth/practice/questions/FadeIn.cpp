/*
 * Fades widgets in through a QGraphicsOpacityEffect, reusing one the widget already has or
 * creating and installing a new one.
 */
#include "FadeIn.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

QGraphicsOpacityEffect* opacityEffect(QWidget* widget) {
    // Any other kind of graphics effect on the widget is replaced by the opacity effect, and Qt
    // deletes the replaced effect.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    return effect;
}

}  // namespace

void hideForFadeIn(QWidget* widget) {
    opacityEffect(widget)->setOpacity(0.0);
}

void fadeIn(QWidget* widget, double seconds) {
    QGraphicsOpacityEffect* effect = opacityEffect(widget);
    // Starts from 0 every time, so fading a widget that is already visible first makes it vanish.
    effect->setOpacity(0.0);
    // The animation is parented to the effect and deletes itself when it stops. A duration of 0.25
    // seconds becomes 250 ms.
    auto* animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(int(seconds * 1000));
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

double opacityOf(const QWidget* widget) {
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect());
    // A widget without an opacity effect counts as fully opaque.
    return effect ? effect->opacity() : 1.0;
}
