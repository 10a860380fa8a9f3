#include "SystemFont.h"

#include "FontConfigurationWarmUp.h"

#include <QApplication>
#include <QFontDatabase>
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

// The shipped font has a regular and a bold face. Other weights are named as
// the face that draws them, so one size makes one font engine per face.
TEST(SystemFontTest, WeightsTheShippedFontLacksAreNamedAsTheFaceThatDrawsThem) {
    struct Case {
        QFont::Weight asked;
        QFont::Weight named;
    };
    for (const Case& c : {Case{QFont::Light, QFont::Normal}, Case{QFont::Normal, QFont::Normal},
                          Case{QFont::Medium, QFont::Normal}, Case{QFont::DemiBold, QFont::Bold},
                          Case{QFont::Bold, QFont::Bold}, Case{QFont::Black, QFont::Bold}}) {
        SCOPED_TRACE(testing::Message() << "weight " << c.asked);
        const QFont font = vl::systemFont(15, c.asked);
        EXPECT_EQ(font.weight(), c.named);
        QFont asked = font;
        asked.setWeight(c.asked);
        EXPECT_FALSE(QFontInfo(font).styleName().isEmpty());
        EXPECT_EQ(QFontInfo(font).styleName(), QFontInfo(asked).styleName());
    }
}

// The program's start adds the interface font to the font configuration on
// the warm-up thread, before the font database is first read: the screens
// draw with it, and it is never registered with Qt on the main thread.
TEST(SystemFontTest, TheWarmUpAddsTheInterfaceFontBeforeTheFontDatabaseIsRead) {
    vl::FontConfigurationWarmUp warmUp;
    warmUp.addInterfaceFonts();
    warmUp.finish();

    EXPECT_EQ(QFontInfo(vl::systemFont(15)).family(), "Velmoranth Sans");
    EXPECT_EQ(QFontInfo(vl::boldSystemFont(15)).family(), "Velmoranth Sans");
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(0).isEmpty());
}

}  // namespace
