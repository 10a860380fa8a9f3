/*
 * Sets each section's side insets for the list width, centring a column at most maximumWidth wide.
 */
#include "SettingsLayout.h"

void SettingsLayout::prepare(qreal width) {
    // A width of 1000 gives sides of 140; a width of 400 gives the minimum of 20.
    const qreal side = qMax(sideInset, (width - maximumWidth) / 2);
    sectionInset = QMarginsF(side, 0, side, sectionSpacing);
}
