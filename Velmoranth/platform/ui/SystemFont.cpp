#include "SystemFont.h"

#include "Resources.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <cmath>
#include <iterator>
#include <mutex>

namespace vl {

namespace {

// The interface font ships with the program (tools/fonts/interface_font.py):
// Noto Sans CJK SC cut down to the characters the program's texts use. Noto
// Sans CJK itself follows, for anything the cut lacks.
constexpr char shippedFamily[] = "Velmoranth Sans";
constexpr const char* shippedFiles[] = {"VelmoranthSans-Regular", "VelmoranthSans-Bold"};

// Set once the font configuration itself holds the shipped font, before the
// font database was first read: the database then lists it as installed.
std::atomic<bool> inConfiguration{false};

// Named, so kana and hanzi never fall back to boxes and screenshots stay
// stable from one machine to the next.
const QStringList& preferredFamilies() {
    static const QStringList families{shippedFamily, "Noto Sans CJK SC", "Noto Sans CJK JP"};
    return families;
}

// The installed ones of the preferred families, in order; the desktop's
// general font where none is.
const QStringList& systemFamilies() {
    static const QStringList families = [] {
        registerInterfaceFonts();
        const QStringList installed = QFontDatabase::families();
        QStringList found;
        for (const QString& candidate : preferredFamilies()) {
            if (installed.contains(candidate))
                found << candidate;
        }
        if (found.isEmpty())
            found << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        return found;
    }();
    return families;
}

// The shipped font has a regular and a bold face, and any other weight draws
// with the nearer of the two, as the font database picks it. Named as that
// face, each size makes one font engine per face rather than one per weight
// asked for: some 0.7 ms each on the way to the first window, and a glyph
// cache each.
QFont::Weight drawnWeight(QFont::Weight weight) {
    if (systemFamilies().constFirst() != QLatin1String(shippedFamily))
        return weight;
    return weight >= QFont::DemiBold ? QFont::Bold : QFont::Normal;
}

}  // namespace

QStringList interfaceFontFiles() {
    QStringList files;
    for (const char* name : shippedFiles) {
        if (const QString path = Resources::path(name, "otf"); !path.isEmpty())
            files << path;
    }
    return files;
}

void addInterfaceFontsToConfiguration(const QStringList& files) {
    // Anything missing is told, and registered as well as it can be, on the
    // main thread.
    if (files.size() != qsizetype(std::size(shippedFiles)))
        return;
    for (const QString& file : files) {
        const QByteArray encoded = QFile::encodeName(file);
        if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(encoded.constData())))
            return;
    }
    inConfiguration = true;
}

void registerInterfaceFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (inConfiguration)
            return;
        for (const char* name : shippedFiles) {
            const QString path = Resources::path(name, "otf");
            if (path.isEmpty() || QFontDatabase::addApplicationFont(path) < 0)
                qWarning().noquote() << "Interface font" << name
                                     << "is missing or unreadable; the system's Noto Sans CJK draws instead";
        }
    });
}

QFont systemFont(qreal size, QFont::Weight weight) {
    QFont font;
    font.setFamilies(systemFamilies());
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(drawnWeight(weight));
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
    registerInterfaceFonts();
    QFont font = QGuiApplication::font();
    // Named rather than looked up, so the font database is read only when the
    // first text is measured.
    font.setFamilies(preferredFamilies() + font.families());
    QGuiApplication::setFont(font);
}

}  // namespace vl
