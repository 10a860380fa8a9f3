#include "SystemFont.h"

#include "Resources.h"
#include "Strings.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <iterator>
#include <mutex>

namespace vl {

namespace {

// The fonts the program ships (tools/fonts/interface_font.py): Noto Sans CJK
// of each region whose letterforms the program draws, cut down to the
// characters the program's texts use. The full face of the same region
// follows each, for anything the cut lacks; never another region's, whose
// letterforms would be wrong.
struct ShippedFace {
    const char* family;
    const char* fileStem;
    const char* regionFamily;
};

constexpr ShippedFace simplifiedChinese{"Velmoranth Sans", "VelmoranthSans", "Noto Sans CJK SC"};
constexpr ShippedFace traditionalChinese{"Velmoranth Sans TC", "VelmoranthSansTC", "Noto Sans CJK TC"};
constexpr ShippedFace japanese{"Velmoranth Sans JP", "VelmoranthSansJP", "Noto Sans CJK JP"};
constexpr const ShippedFace* shippedFaces[] = {&simplifiedChinese, &traditionalChinese, &japanese};
constexpr const char* shippedWeights[] = {"Regular", "Bold"};

// The one rule for the letterforms of a text. English interface text takes
// the Japanese face: its Latin letters are those of every region, its
// quotation marks and middle dots the proportional Latin ones rather than
// full-width, and the only kanji an English text holds are Japanese words.
const ShippedFace& faceFor(TextKind kind) {
    if (kind == TextKind::japanese)
        return japanese;
    const QString table = Strings::table();
    if (table == QLatin1String("tc"))
        return traditionalChinese;
    if (table == QLatin1String("en"))
        return japanese;
    return simplifiedChinese;
}

QStringList shippedFileNames() {
    QStringList names;
    for (const ShippedFace* face : shippedFaces) {
        for (const char* weight : shippedWeights)
            names << QLatin1String(face->fileStem) + u'-' + QLatin1String(weight);
    }
    return names;
}

// Set once the font configuration itself holds the shipped fonts, before the
// font database was first read: the database then lists them as installed.
std::atomic<bool> inConfiguration{false};

// Named, so kana and kanji never fall back to boxes and screenshots stay
// stable from one machine to the next.
QStringList preferredFamilies(const ShippedFace& face) {
    return {QLatin1String(face.family), QLatin1String(face.regionFamily)};
}

// The installed ones of a face's preferred families, in order; the desktop's
// general font where none is.
QStringList installedFamilies(const ShippedFace& face) {
    registerInterfaceFonts();
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& candidate : preferredFamilies(face)) {
        if (installed.contains(candidate))
            found << candidate;
    }
    if (found.isEmpty())
        found << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return found;
}

const QStringList& systemFamilies(const ShippedFace& face) {
    static const auto families = [] {
        std::array<QStringList, std::size(shippedFaces)> found;
        for (std::size_t i = 0; i < found.size(); ++i)
            found[i] = installedFamilies(*shippedFaces[i]);
        return found;
    }();
    const auto* position = std::find(std::begin(shippedFaces), std::end(shippedFaces), &face);
    return families[std::size_t(position - std::begin(shippedFaces))];
}

// A shipped font has a regular and a bold face, and any other weight draws
// with the nearer of the two, as the font database picks it. Named as that
// face, each size makes one font engine per face rather than one per weight
// asked for: some 0.7 ms each on the way to the first window, and a glyph
// cache each.
QFont::Weight drawnWeight(const ShippedFace& face, QFont::Weight weight) {
    if (systemFamilies(face).constFirst() != QLatin1String(face.family))
        return weight;
    return weight >= QFont::DemiBold ? QFont::Bold : QFont::Normal;
}

}  // namespace

QStringList interfaceFontFiles() {
    QStringList files;
    for (const QString& name : shippedFileNames()) {
        if (const QString path = Resources::path(name, "otf"); !path.isEmpty())
            files << path;
    }
    return files;
}

void addInterfaceFontsToConfiguration(const QStringList& files) {
    // Anything missing is told, and registered as well as it can be, on the
    // main thread.
    if (files.size() != shippedFileNames().size())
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
        for (const QString& name : shippedFileNames()) {
            const QString path = Resources::path(name, "otf");
            if (path.isEmpty() || QFontDatabase::addApplicationFont(path) < 0)
                qWarning().noquote() << "Shipped font" << name
                                     << "is missing or unreadable; the system's Noto Sans CJK draws instead";
        }
    });
}

QFont systemFont(qreal size, QFont::Weight weight, TextKind kind) {
    const ShippedFace& face = faceFor(kind);
    QFont font;
    font.setFamilies(systemFamilies(face));
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(drawnWeight(face, weight));
    return font;
}

QFont boldSystemFont(qreal size, TextKind kind) {
    return systemFont(size, QFont::Bold, kind);
}

QFont japaneseFont(qreal size, QFont::Weight weight) {
    return systemFont(size, weight, TextKind::japanese);
}

QFont fontOfKind(const QFont& font, TextKind kind) {
    return systemFont(font.pixelSize(), QFont::Weight(font.weight()), kind);
}

QStringList fontFamilies(TextKind kind) {
    return systemFamilies(faceFor(kind));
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
    font.setFamilies(preferredFamilies(faceFor(TextKind::interface)) + font.families());
    QGuiApplication::setFont(font);
}

}  // namespace vl
