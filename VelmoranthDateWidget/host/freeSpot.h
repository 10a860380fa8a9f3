#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a new widget of `size` goes on a desktop of `area` that already shows
// `taken`: a spot `margin` inside the area's edges and `gap` clear of every
// widget, nearest the top right (widgets line up down the right edge, then
// in columns to its left). With no such spot left, the spot that covers the
// others least.
QPoint freeSpot(const QRect& area, const QList<QRect>& taken, QSize size, int margin, int gap);
