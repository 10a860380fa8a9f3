#pragma once

#include "KanaData.h"

#include <QList>

// The kana table split by type: basic syllabary, kana with a diacritic mark,
// two-kana combinations; each list in content order.
struct KanaDataByType {
    QList<KanaData> origin;
    QList<KanaData> diacritic;
    QList<KanaData> digraph;
};
