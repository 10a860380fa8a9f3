#pragma once

#include <QGuiApplication>
#include <QString>

// Skips the calling test where nothing can be drawn in 3D.
#define SKIP_WITHOUT_DISPLAY()                                                                            \
    if (QGuiApplication::platformName() != QLatin1String("xcb"))                                        \
    GTEST_SKIP() << "no display to draw the 3D scenes on: run the tests under xvfb-run (as CI does)"
