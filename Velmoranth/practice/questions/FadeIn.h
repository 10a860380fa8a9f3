#pragma once

class QWidget;

// Makes `widget` fully transparent, ready to fade in.
void hideForFadeIn(QWidget* widget);
// Fades `widget` from transparent to opaque over `seconds`.
void fadeIn(QWidget* widget, double seconds);
// The widget's current opacity, 1 when it was never faded.
double opacityOf(const QWidget* widget);
