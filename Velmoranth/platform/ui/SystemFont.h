#pragma once

#include <QFont>

namespace vl {

// The platform's system font at a size in points; a point is one logical
// pixel here, as on the system the sizes were chosen for. Its family is the
// interface font the program ships, then Noto Sans CJK for what that lacks.
QFont systemFont(qreal size, QFont::Weight weight = QFont::Normal);
QFont boldSystemFont(qreal size);
// `font` (sized in pixels, as systemFont() gives it), smaller where `text` in
// it is wider than `width`: a long word keeps to one line rather than being
// cut at the edge.
QFont fontFittingWidth(const QFont& font, const QString& text, qreal width);
// Gives the widgets that keep the default font (the menu bar, menus, tooltips,
// message boxes) the system font's family at the desktop's size: kana look
// the same there as on the screens, and the first window reads the font files
// of one family rather than also those of the desktop's default. Call before
// the first widget is made.
void useSystemFamilyByDefault();
// Makes the shipped interface font known to this process, once; systemFont()
// and useSystemFamilyByDefault() call it. Call on the main thread: adding a
// font resets the font caches. Where the font configuration holds the font
// already, there is nothing to do.
void registerInterfaceFonts();
// The shipped interface font's files that are present.
QStringList interfaceFontFiles();
// Adds those files to the font configuration itself, from any thread, before
// the font database is first read; registerInterfaceFonts() then has nothing
// left to do. The configuration forgets them should a font the application
// added be removed, and Noto Sans CJK, which holds the same glyphs, draws.
void addInterfaceFontsToConfiguration(const QStringList& files);

}  // namespace vl
