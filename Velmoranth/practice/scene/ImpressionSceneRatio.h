#pragma once

#include <QSizeF>

// Width over height of the 3D view on the scene impression page.
struct ImpressionSceneRatio {
    // When the page loads, by the size of the screen it is shown on: the
    // phone sizes the page was laid out for, a tablet lying on its side, and
    // square everywhere else. A screen wider than high counts as on its side.
    static double atLoad(const QSizeF& screen, bool pad);
    // After the window changes size: only the tablet on its side is not square.
    static double afterTransition(const QSizeF& screen, bool pad);
};
