#pragma once

#include "TextKind.h"

#include <QFont>
#include <QStringList>

namespace vl {

// The platform's system font at a size in points; a point is one logical
// pixel here, as on the system the sizes were chosen for. Its family is the
// face the program ships for that kind of text in the interface language,
// then the full Noto Sans CJK face of the same region for what it lacks.
QFont systemFont(qreal size, QFont::Weight weight = QFont::Normal, TextKind kind = TextKind::interface);
QFont boldSystemFont(qreal size, TextKind kind = TextKind::interface);
// The system font for Japanese text.
QFont japaneseFont(qreal size, QFont::Weight weight = QFont::Normal);
// `font` (as systemFont() gives it) at its size and weight for text of `kind`:
// for a label that shows Japanese at one time and interface text at another.
QFont fontOfKind(const QFont& font, TextKind kind);
// The families systemFont() gives a kind of text, for a run of rich text
// that keeps the size and weight around it.
QStringList fontFamilies(TextKind kind);
// `font` (sized in pixels, as systemFont() gives it), smaller where `text` in
// it is wider than `width`: a long word keeps to one line rather than being
// cut at the edge.
QFont fontFittingWidth(const QFont& font, const QString& text, qreal width);
// Gives the widgets that keep the default font (the menu bar, menus, tooltips,
// message boxes) the interface text's family at the desktop's size: text looks
// the same there as on the screens, and the first window reads the font files
// of the shipped faces rather than also those of the desktop's default. Call
// before the first widget is made.
void useSystemFamilyByDefault();
// Makes the shipped fonts known to this process, once; systemFont() and
// useSystemFamilyByDefault() call it. Call on the main thread: adding a font
// resets the font caches. Where the font configuration holds the fonts
// already, there is nothing to do.
void registerInterfaceFonts();
// The shipped fonts' files that are present.
QStringList interfaceFontFiles();
// Adds those files to the font configuration itself, from any thread, before
// the font database is first read; registerInterfaceFonts() then has nothing
// left to do. The configuration forgets them should a font the application
// added be removed, and Noto Sans CJK, which holds the same glyphs, draws.
void addInterfaceFontsToConfiguration(const QStringList& files);

}  // namespace vl
