#pragma once

#include <Image.h>

#include <QRect>
#include <QString>

class QPainter;

// The pictures both widgets draw for a weekday (by its romaji).
namespace WidgetPictures {

// "color_bubble/<romaji>": the weekday's coloured ground.
vl::Image background(const QString& romaji);
// "week_image/<romaji>": the weekday's element.
vl::Image weekday(const QString& romaji);

// The ground filling `bounds` and reaching 10 points past each edge, its
// proportions kept and what overflows cut off.
void drawBackground(QPainter& painter, const vl::Image& image, const QRect& bounds);

}  // namespace WidgetPictures
