#pragma once

#include "StaticConfiguration.h"

// The date widget: today's weekday, month and day read in Japanese.
struct VelmoranthDateWidget {
    const QString kind = QStringLiteral("VelmoranthDateWidget");

    StaticConfiguration body() const;
};
