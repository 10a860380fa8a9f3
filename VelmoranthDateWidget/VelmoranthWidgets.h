#pragma once

#include "StaticConfiguration.h"

#include <QList>

// The bundle of widgets the host offers: the date widget, then the word widget.
struct VelmoranthWidgets {
    static QList<StaticConfiguration> body();
    // The bundle's widget of `kind`; none when there is no such widget.
    static std::optional<StaticConfiguration> widget(const QString& kind);
};
