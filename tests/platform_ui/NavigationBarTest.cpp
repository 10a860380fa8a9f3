#include "Appearance.h"
#include "ManualScheduler.h"
#include "NavigationBar.h"
#include "NavigationController.h"
#include "NavigationItem.h"
#include "ScopedScheduler.h"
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

// Each screen on the stack says how its title shows: automatic does as the
// screen beneath it (large at the root), always and never decide for the
// screen alone; a bar that does not prefer large titles shows none.
TEST(NavigationLargeTitleTest, EachScreenOfTheStackShowsItsTitleAsItsModeSays) {
    using Mode = vl::NavigationItem::LargeTitleDisplayMode;
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope(scheduler);
    struct Case {
        QList<Mode> stack;
        bool large;
    };
    const Case cases[] = {
        {{Mode::automatic}, true},
        {{Mode::never}, false},
        {{Mode::automatic, Mode::automatic}, true},
        {{Mode::automatic, Mode::never}, false},
        {{Mode::automatic, Mode::never, Mode::automatic}, false},
        {{Mode::never, Mode::automatic}, false},
        {{Mode::never, Mode::always}, true},
        {{Mode::automatic, Mode::never, Mode::always, Mode::automatic}, true},
    };
    for (const Case& c : cases) {
        for (bool prefers : {true, false}) {
            vl::NavigationController navigation;
            navigation.navigationBar()->setPrefersLargeTitles(prefers);
            QList<vl::Screen*> screens;
            for (Mode mode : c.stack) {
                auto* screen = new vl::Screen;
                screen->setTitle(QString("Screen %1").arg(screens.size()));
                screen->navigationItem().setLargeTitleDisplayMode(mode);
                screens << screen;
            }
            navigation.setViewControllers(screens, false);
            EXPECT_EQ(navigation.navigationBar()->displaysLargeTitle(), prefers && c.large)
                << c.stack.size() << " screens, prefers " << prefers;
            // The bar is taller by the large title exactly when it shows one.
            const int height = navigation.navigationBar()->sizeHint().height();
            navigation.navigationBar()->setPrefersLargeTitles(false);
            EXPECT_EQ(height > navigation.navigationBar()->sizeHint().height(), prefers && c.large);
        }
    }
}

// A screen that changes its mode while on top is shown anew.
TEST(NavigationLargeTitleTest, AModeChangedOnTopShowsAtOnce) {
    vl::NavigationController navigation(new vl::Screen);
    navigation.navigationBar()->setPrefersLargeTitles(true);
    navigation.topViewController()->setTitle("Today");
    EXPECT_TRUE(navigation.navigationBar()->displaysLargeTitle());
    navigation.topViewController()->navigationItem().setLargeTitleDisplayMode(
        vl::NavigationItem::LargeTitleDisplayMode::never);
    EXPECT_FALSE(navigation.navigationBar()->displaysLargeTitle());
    EXPECT_EQ(navigation.navigationBar()->displayedTitle(), "Today");
}

}  // namespace
