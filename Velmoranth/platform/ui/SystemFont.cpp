#include "SystemFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace vl {

namespace {

// Named, so kana and hanzi never fall back to boxes and screenshots stay
// stable from one machine to the next.
const QString& systemFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString candidate : {"Noto Sans CJK SC", "Noto Sans CJK JP"}) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

}  // namespace

QFont systemFont(qreal size, QFont::Weight weight) {
    QFont font(systemFamily());
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(weight);
    return font;
}

QFont boldSystemFont(qreal size) {
    return systemFont(size, QFont::Bold);
}

}  // namespace vl
