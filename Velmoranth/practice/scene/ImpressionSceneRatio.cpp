/*
 * Chooses the scene's width-to-height ratio. At load, three fixed screen sizes get their own
 * ratios, checked in order. Everywhere else, only a pad wider than high is not square.
 */
#include "ImpressionSceneRatio.h"

namespace {

bool onItsSide(const QSizeF& screen, bool pad) {
    return pad && screen.width() > screen.height();
}

}  // namespace

double ImpressionSceneRatio::atLoad(const QSizeF& screen, bool pad) {
    if (screen.width() == 414)
        return 1.25;
    if (screen.height() == 667)
        return 10.0 / 7.0;
    if (screen.height() == 568)
        return 5.0 / 3.0;
    return afterTransition(screen, pad);
}

double ImpressionSceneRatio::afterTransition(const QSizeF& screen, bool pad) {
    return onItsSide(screen, pad) ? 10.0 / 7.0 : 1.0;
}
