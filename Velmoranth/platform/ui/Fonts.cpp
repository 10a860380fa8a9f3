#include "Fonts.h"

#include "SystemFont.h"

#include <QHash>

namespace vl {

namespace {

struct Face {
    TextKind kind;
    QFont::Weight weight;
};

// W6 is a semibold: the shipped fonts' bold face draws it rather than a
// synthesised weight.
const QHash<QString, Face>& faces() {
    static const QHash<QString, Face> table{
        {"HiraginoSans-W6", {TextKind::japanese, QFont::Bold}},
        {"HiraginoSans-W4", {TextKind::japanese, QFont::Normal}},
        {"PingFangSC-Regular", {TextKind::interface, QFont::Normal}},
        {"Marker Felt", {TextKind::japanese, QFont::Normal}},
    };
    return table;
}

}  // namespace

QString Fonts::family(const QString& faceName) {
    return faces().contains(faceName) ? font(faceName, 12).family() : faceName;
}

QFont Fonts::font(const QString& faceName, qreal size) {
    const auto it = faces().constFind(faceName);
    if (it != faces().cend())
        return systemFont(size, it->weight, it->kind);
    QFont result(faceName);
    result.setPixelSize(qMax(1, qRound(size)));
    return result;
}

}  // namespace vl
