#pragma once

#include <QPoint>

class QWidget;

namespace vl {

// Slides a widget between two positions over the screen transition time.
// Purely visual: whoever starts it also schedules the end of the transition
// and calls settle(), which stops the slide at its target.
class SlideTransition {
public:
    static void start(QWidget* widget, QPoint from, QPoint to, double seconds);
    static void settle(QWidget* widget);
};

}  // namespace vl
