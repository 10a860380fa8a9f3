/*
 * Sizes each square tile at a quarter of the width left after kanaListMargin, never below zero.
 */
#include "SpellKanaAnswersLayout.h"

#include "kanaListMargin.h"

SpellKanaAnswersLayout::SpellKanaAnswersLayout() {
    minimumInteritemSpacing = 0;
    minimumLineSpacing = 10;
}

void SpellKanaAnswersLayout::prepare(qreal width) {
    const qreal side = qMax(0.0, (width - kanaListMargin) * 0.25);
    itemSize = QSizeF(side, side);
}
