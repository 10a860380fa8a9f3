#pragma once

#include <QPoint>
#include <QString>

// One widget placed on the desktop: which widget, in which size, where.
// The family is kept by name so a placement the host cannot show (a newer
// widget, an edited file) is kept as it was.
struct WidgetPlacement {
    QString kind;
    QString family;
    QPoint position;

    bool operator==(const WidgetPlacement&) const = default;
};
