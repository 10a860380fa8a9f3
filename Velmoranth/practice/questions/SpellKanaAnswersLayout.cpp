#include "SpellKanaAnswersLayout.h"

SpellKanaAnswersLayout::SpellKanaAnswersLayout() {
    minimumInteritemSpacing = 0;
    minimumLineSpacing = 10;
}

void SpellKanaAnswersLayout::prepare(qreal width) {
    const qreal side = qMax(0.0, (width - 30) * 0.25);
    itemSize = QSizeF(side, side);
}
