/*
 * Checks whether characters are drawn with the same outline as a named font family. Each non-space
 * character is drawn through a caller's function. When that gives exactly one glyph, its path is
 * compared with the path the reference family lays out at the same pixel size and weight.
 * drawnRuns splits a rich text document into fragments and resolves each fragment's font against
 * the document's default.
 */
#include "Letterforms.h"

#include <QPainterPath>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <optional>

namespace letterforms {

namespace {

// Lays the text out as a single line and returns its glyph runs.
QList<QGlyphRun> laidOut(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// The outline of the one glyph `runs` hold; none where they hold another count.
std::optional<QPainterPath> onlyOutline(const QList<QGlyphRun>& runs) {
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
        return std::nullopt;
    return runs.first().rawFont().pathForGlyph(runs.first().glyphIndexes().first());
}

}  // namespace

QString drawnOtherwise(const QString& text, const Draw& draw, const QString& family) {
    QString otherwise;
    for (const uint code : text.toUcs4()) {
        if (QChar::isSpace(code))
            continue;
        // Rebuilds one code point as a string, so a character outside the basic plane stays whole.
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        const QList<QGlyphRun> drawn = draw(character);
        const std::optional<QPainterPath> outline = onlyOutline(drawn);
        // A character drawn as several glyphs or runs, or as none, counts as drawn otherwise.
        if (!outline) {
            otherwise += character;
            continue;
        }
        QFont reference(family);
        // The raw font's pixel size is a real number; the reference font takes it rounded.
        reference.setPixelSize(qRound(drawn.first().rawFont().pixelSize()));
        reference.setWeight(QFont::Weight(drawn.first().rawFont().weight()));
        // Compares optionals: if the reference gives no single glyph, nullopt differs from the
        // drawn path.
        if (onlyOutline(laidOut(character, reference)) != outline)
            otherwise += character;
    }
    return otherwise;
}

QString drawnOtherwise(const QString& text, const QFont& font, const QString& family) {
    return drawnOtherwise(text, [&font](const QString& character) { return laidOut(character, font); }, family);
}

QList<DrawnRun> drawnRuns(const QTextDocument& document) {
    QList<DrawnRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // resolve fills in the properties the fragment leaves unset from the document's
            // default font.
            runs.append({fragment.text(), fragment.charFormat().font().resolve(document.defaultFont())});
        }
    }
    return runs;
}

}  // namespace letterforms
