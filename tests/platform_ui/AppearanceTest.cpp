#include "Appearance.h"

#include <QApplication>
#include <QPalette>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

bool darkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// The tests run over Qt's own light palette, as on a light desktop.
class AppearanceTest : public testing::Test {
protected:
    void TearDown() override { vl::Appearance::setDarkForTesting(std::nullopt); }
};

TEST_F(AppearanceTest, ChoosingDarkGivesTheStandardWidgetsADarkPaletteAndClearingItBringsTheFoundOneBack) {
    const QPalette found = QApplication::palette();
    ASSERT_FALSE(darkPalette(found));
    QScrollBar bar;

    for (const bool dark : {true, true, false, true}) {
        vl::Appearance::setDarkForTesting(dark);
        EXPECT_EQ(darkPalette(QApplication::palette()), dark) << dark;
        // Widgets take the new palette from a posted event.
        QCoreApplication::processEvents();
        EXPECT_EQ(darkPalette(bar.palette()), dark) << dark;
        EXPECT_EQ(vl::Appearance::isDark(), dark) << dark;
    }

    vl::Appearance::setDarkForTesting(std::nullopt);
    EXPECT_EQ(QApplication::palette(), found);
    EXPECT_FALSE(vl::Appearance::isDark());
}

}  // namespace
