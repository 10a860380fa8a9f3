#include "Fonts.h"

#include <QHash>

namespace vl {

namespace {

struct Face {
    QString family;
    QFont::Weight weight;
};

// Debian's Noto CJK packages ship the regular and bold weights; W6 is a
// semibold, so it takes the bold one rather than a synthesised weight.
const QHash<QString, Face>& faces() {
    static const QHash<QString, Face> table{
        {"HiraginoSans-W6", {"Noto Sans CJK JP", QFont::Bold}},
        {"HiraginoSans-W4", {"Noto Sans CJK JP", QFont::Normal}},
        {"PingFangSC-Regular", {"Noto Sans CJK SC", QFont::Normal}},
        {"Marker Felt", {"Noto Sans CJK JP", QFont::Normal}},
    };
    return table;
}

}  // namespace

QString Fonts::family(const QString& faceName) {
    const auto it = faces().constFind(faceName);
    return it == faces().cend() ? faceName : it->family;
}

QFont Fonts::font(const QString& faceName, qreal size) {
    const auto it = faces().constFind(faceName);
    QFont result(family(faceName));
    result.setPixelSize(qMax(1, qRound(size)));
    if (it != faces().cend())
        result.setWeight(it->weight);
    return result;
}

}  // namespace vl
