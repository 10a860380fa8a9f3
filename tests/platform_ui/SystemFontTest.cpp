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

}  // namespace
