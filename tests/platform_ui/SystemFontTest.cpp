#include "SystemFont.h"

#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

// The widgets that keep the default font (menus, tooltips, message boxes) get
// the screens' family, at the size the desktop chose.
TEST(SystemFontTest, TheDefaultFontTakesTheScreensFamilyAtTheDesktopsSize) {
    const QFont desktop = QApplication::font();
    vl::useSystemFamilyByDefault();
    const QFont font = QApplication::font();
    QApplication::setFont(desktop);

    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(vl::systemFont(12)).family());
    EXPECT_EQ(font.pointSizeF(), desktop.pointSizeF());
    EXPECT_EQ(font.pixelSize(), desktop.pixelSize());
}

// The screens draw with the interface font the program ships, which holds the
// same glyphs as Noto Sans CJK SC, at the size and weight asked for.
TEST(SystemFontTest, TheScreensDrawWithTheShippedInterfaceFont) {
    for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
        const QFontInfo info(vl::systemFont(15, weight));
        EXPECT_EQ(info.family(), "Velmoranth Sans");
        EXPECT_EQ(info.pixelSize(), 15);
        EXPECT_EQ(info.bold(), weight == QFont::Bold);
    }
}

}  // namespace
