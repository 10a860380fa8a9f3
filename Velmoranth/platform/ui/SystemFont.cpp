#include "SystemFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace vl {

namespace {

// Named, so kana and hanzi never fall back to boxes and screenshots stay
// stable from one machine to the next.
const QStringList preferredFamilies{"Noto Sans CJK SC", "Noto Sans CJK JP"};

const QString& systemFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : preferredFamilies) {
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

QFont fontFittingWidth(const QFont& font, const QString& text, qreal width) {
    const auto advance = [&text](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text); };
    const qreal natural = advance(font);
    if (natural <= width || font.pixelSize() <= 1)
        return font;
    QFont fitted = font;
    fitted.setPixelSize(qMax(1, int(std::floor(font.pixelSize() * qMax(width, 0.0) / natural))));
    // Glyphs do not scale quite in proportion at every size.
    while (fitted.pixelSize() > 1 && advance(fitted) > width)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void useSystemFamilyByDefault() {
    QFont font = QGuiApplication::font();
    // Named rather than looked up: listing the installed families this early
    // would wait for the font configuration, still being read beside.
    font.setFamilies(preferredFamilies + font.families());
    QGuiApplication::setFont(font);
}

}  // namespace vl
