/*
 * Checks each theme's palette and background image name against a literal table, running one
 * parameterized test per row, and checks a few properties of the theme list and the shared
 * colours. rgb() takes 0 to 255 components as doubles and passes them to QColor::fromRgbF as
 * fractions, so a value like 241.9 is kept instead of being rounded to a whole channel. The
 * dark-appearance test clears its override to nullopt when it ends, so later tests do not inherit
 * it.
 */
#include "VLStyle.h"

#include "Appearance.h"

#include <gtest/gtest.h>

namespace {

QColor rgb(double r, double g, double b, double a = 1.0) {
    return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), float(a));
}

QColor white(double alpha = 1.0) { return rgb(255, 255, 255, alpha); }
QColor black(double alpha = 1.0) { return rgb(0, 0, 0, alpha); }

const QColor C = rgb(241.9, 232, 171);
const QColor G = rgb(82, 125, 83);
const QColor K = rgb(119, 45, 33);
const QColor Y = rgb(249, 218, 171);
const QColor L = rgb(129, 205, 226);
const QColor P = rgb(136, 93, 210);
const QColor A = rgb(208, 2, 27);

// One expected palette per theme, with fields in the same order as the comparisons. background is
// the image name, and PrintTo also uses it to label the row.
struct Row {
    VLStyle style;
    QColor text, secondary, subtle, accent, accentText, border, panel, iconTint;
    const char* background;
};

// The theme table as written for the screens, column by column.
const Row kTable[] = {
    {VLStyle::green, white(), white(), black(0.39), C, G, white(0.43), C, C, "screen_green_bg"},
    {VLStyle::red, white(), C, black(0.39), C, K, white(0.43), C, C, "screen_red_bg"},
    {VLStyle::yellow, black(), K, black(0.5), K, Y, K, K, Y, "screen_yellow_bg"},
    {VLStyle::blue, white(), white(), black(0.39), white(), L, white(0.43), white(), white(), "screen_blue_bg"},
    {VLStyle::gray, black(), A, black(0.5), A, white(), black(0.6), black(), white(), "screen_light_gray_bg"},
    {VLStyle::dark, white(), white(), white(0.39), white(), black(), white(0.43), white(), white(), "screen_dark_bg"},
    {VLStyle::purple, white(), white(), black(0.39), white(), P, white(0.43), white(), white(), "screen_purple_bg"},
};

// Lets googletest name a failing parameter by its background image instead of dumping the struct's
// raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.background;
}

class PaletteTable : public ::testing::TestWithParam<Row> {};

TEST_P(PaletteTable, EveryValueMatchesTheTable) {
    const Row& row = GetParam();
    const VLStylePalette palette = row.style.palette();
    EXPECT_EQ(palette.textColor, row.text);
    EXPECT_EQ(palette.secondaryColor, row.secondary);
    EXPECT_EQ(palette.subtleColor, row.subtle);
    EXPECT_EQ(palette.accentColor, row.accent);
    EXPECT_EQ(palette.accentTextColor, row.accentText);
    EXPECT_EQ(palette.borderColor, row.border);
    EXPECT_EQ(palette.panelColor, row.panel);
    EXPECT_EQ(palette.iconTintColor, row.iconTint);
    EXPECT_EQ(row.style.backgroundImageName(), row.background);
}

// ValuesIn runs EveryValueMatchesTheTable once for each of the seven rows.
INSTANTIATE_TEST_SUITE_P(AllThemes, PaletteTable, ::testing::ValuesIn(kTable));

// The red channel must match 241.9 / 255 to within 1e-4 and differ from 242, which shows the
// fraction was not rounded on the way in.
TEST(VLStyleTest, CasesInOrderAndCreamRedIsNotRounded) {
    ASSERT_EQ(VLStyle::allCases().size(), 7);
    EXPECT_EQ(VLStyle::allCases().first(), VLStyle::green);
    EXPECT_EQ(VLStyle::allCases().last(), VLStyle::purple);
    const QColor cream = VLStyle(VLStyle::green).palette().accentColor;
    EXPECT_NEAR(cream.redF(), 241.9 / 255.0, 1e-4);
    EXPECT_NE(cream, rgb(242, 232, 171));
}

// Comparing addresses checks that accentRed() returns the same object on every call.
TEST(VLStyleTest, RepeatedPalettesAreEqualAndShareTheOneAccentRed) {
    const VLStylePalette first = VLStyle(VLStyle::gray).palette();
    const VLStylePalette second = VLStyle(VLStyle::gray).palette();
    EXPECT_EQ(first.accentColor, second.accentColor);
    EXPECT_EQ(&VLStyle::accentRed(), &VLStyle::accentRed());
}

TEST(AppearanceTest, DarkOverrideWins) {
    vl::Appearance::setDarkForTesting(true);
    EXPECT_TRUE(vl::Appearance::isDark());
    vl::Appearance::setDarkForTesting(false);
    EXPECT_FALSE(vl::Appearance::isDark());
    vl::Appearance::setDarkForTesting(std::nullopt);
}

}  // namespace
