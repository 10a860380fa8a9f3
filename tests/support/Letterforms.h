#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <functional>

class QTextDocument;

// What the letterform tests compare: the glyph a text is drawn with against
// the glyph a region's Noto Sans CJK face gives the same character.
namespace letterforms {

// Characters Chinese and Japanese write differently (some of them in the
// shipped fonts, some only in the full faces), then a kana.
inline const QString characters = QStringLiteral("今冷鈴所館骨直写角か");

inline const QString japaneseFace = QStringLiteral("Noto Sans CJK JP");
inline const QString simplifiedChineseFace = QStringLiteral("Noto Sans CJK SC");
inline const QString traditionalChineseFace = QStringLiteral("Noto Sans CJK TC");

// The glyphs one character is drawn with.
using Draw = std::function<QList<QGlyphRun>(const QString& character)>;

// The characters of `text` that `draw` draws with another outline than the
// region's face `family` at the same size and weight: none when every glyph
// is that face's (or that of a font cut from it).
QString drawnOtherwise(const QString& text, const Draw& draw, const QString& family);
// The same for text drawn in `font`, as a label draws it.
QString drawnOtherwise(const QString& text, const QFont& font, const QString& family);

// A run of a rich text as it is drawn: its text and its font.
struct DrawnRun {
    QString text;
    QFont font;
};
QList<DrawnRun> drawnRuns(const QTextDocument& document);

}  // namespace letterforms
