#include "Appearance.h"
#include "NavigationBar.h"
#include "NavigationItem.h"
#include "SystemColors.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class NavigationBarTest : public ::testing::Test {
protected:
    ~NavigationBarTest() override { vl::Appearance::setDarkForTesting(std::nullopt); }

    static QColor paintedBackground(vl::NavigationBar& bar) {
        bar.resize(400, bar.sizeHint().height());
        return bar.grab().toImage().pixelColor(200, 10);
    }

    static QColor titleColour(vl::NavigationBar& bar) {
        paintedBackground(bar);
        for (QLabel* label : bar.findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Kana"))
                return label->palette().color(QPalette::WindowText);
        return {};
    }
};

// A bar without a tint of its own follows the appearance each time it
// paints, so a window opened in the light keeps a readable bar in the dark.
TEST_F(NavigationBarTest, WithoutATintTheBarFollowsTheAppearance) {
    vl::NavigationItem item;
    item.setTitle(QStringLiteral("Kana"));
    vl::NavigationBar bar;
    bar.setItem(&item, false, {});

    vl::Appearance::setDarkForTesting(false);
    EXPECT_EQ(paintedBackground(bar), QColor(Qt::white));
    EXPECT_LT(titleColour(bar).lightness(), 128);

    vl::Appearance::setDarkForTesting(true);
    EXPECT_EQ(paintedBackground(bar), QColor(Qt::black));
    EXPECT_GT(titleColour(bar).lightness(), 128);
}

TEST_F(NavigationBarTest, AFixedTintStaysInEitherAppearance) {
    vl::NavigationBar bar;
    bar.setBarTintColor(QColor(82, 125, 83));
    for (bool dark : {false, true}) {
        vl::Appearance::setDarkForTesting(dark);
        EXPECT_EQ(paintedBackground(bar), QColor(82, 125, 83)) << (dark ? "dark" : "light");
    }
}

}  // namespace
