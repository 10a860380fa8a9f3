#pragma once

#include <StaticConfiguration.h>
#include <WidgetFamily.h>

#include <QImage>
#include <QPainterPath>
#include <QSize>

// A widget as the desktop shows it: the view of one entry drawn into a card
// of its family's size with rounded corners.
class WidgetCard {
public:
    static QSize size(WidgetFamily family);
    static constexpr qreal cornerRadius = 20;
    // The card's rounded outline at `size`.
    static QPainterPath shape(QSize size);

    // The view of `entry` at `scale` pixels per point. Throws what the view
    // throws (a missing picture).
    static QImage render(const StaticConfiguration& widget, const TimelineEntry& entry, WidgetFamily family,
                         qreal scale);
    // The card a widget shows while it has nothing it can draw.
    static QImage empty(WidgetFamily family, qreal scale);
};
