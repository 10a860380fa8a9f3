/*
 * Tests VLTabBarController and its floating tab bar: choosing the start tab from the stored
 * VLLastTabIndex, selecting by tap or through the bar, building tabs on demand, the geometry of
 * the bar and its items, its ground in light and dark appearance, and the content inset it leaves
 * on a screen. Most tests show a controller from makeTabs, four tabs at 900 x 700, and read item
 * states through states(). The SettingsFixture member holds the stored values that tests write
 * before showing and read back through lastTabIndex().
 */
#include "../support/QtPrinters.h"
#include "Appearance.h"
#include "CollectionView.h"
#include "ImageView.h"
#include "SystemColors.h"
#include "TabBarFixture.h"
#include "UserDefaults.h"
#include "VLFloatingTabBar.h"
#include "VLTabBarItem.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class VLTabBarControllerTest : public ::testing::Test {
protected:
    // makeTabs returns a raw pointer; wrapping it here gives the caller ownership.
    std::unique_ptr<VLTabBarController> show(int tabs = 4) {
        std::unique_ptr<VLTabBarController> controller(makeTabs(tabs));
        controller->show();
        return controller;
    }
    // States come in bar order, so {off, off, on, off} means the third tab is selected.
    static QList<VLTabBarItemState> states(VLTabBarController& controller) {
        QList<VLTabBarItemState> result;
        for (VLTabBarItem* item : controller.tabBarView()->tabBarItems())
            result << item->state();
        return result;
    }

    SettingsFixture settings;
    static constexpr auto on = VLTabBarItemState::active;
    static constexpr auto off = VLTabBarItemState::inactive;
};

// name becomes the test-name suffix; stored nullopt means no key is written; expected is the index
// the start must settle on.
struct StoredCase {
    const char* name;
    std::optional<qint64> stored;
    int expected;
};

class StoredTabTest : public VLTabBarControllerTest, public ::testing::WithParamInterface<StoredCase> {};

// The values 9 and -1 fall outside 0..3 and must fall back to tab 0, with lastTabIndex() reporting
// that corrected index.
TEST_P(StoredTabTest, OpensOnTheStoredTabAndStoresItAgain) {
    if (GetParam().stored)
        settings.standard.setInt("VLLastTabIndex", *GetParam().stored);
    auto controller = show();
    const int expected = GetParam().expected;
    EXPECT_EQ(controller->selectedIndex(), expected);
    QList<VLTabBarItemState> expectedStates{off, off, off, off};
    expectedStates[expected] = on;
    EXPECT_EQ(states(*controller), expectedStates);
    EXPECT_EQ(lastTabIndex(), expected);
    // A first start on the first tab has nothing to save.
    EXPECT_EQ(settings.standard.intValue("VLLastTabIndex").has_value(), GetParam().stored.has_value());
}

// The lambda appends each case's name field to the test name, so failures read as FirstStart,
// Stored and so on.
INSTANTIATE_TEST_SUITE_P(Starts, StoredTabTest,
                         ::testing::Values(StoredCase{"FirstStart", std::nullopt, 0}, StoredCase{"Stored", 3, 3},
                                           StoredCase{"BeyondTheLastTab", 9, 0}, StoredCase{"Negative", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VLTabBarControllerTest, TappingAnItemShowsAndStoresItsTab) {
    auto controller = show();
    VLTabBarItem* item = controller->tabBarView()->tabBarItems().at(2);
    // Clicks the item's own centre, so the tap goes through the item widget rather than through
    // the bar.
    QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center());

    EXPECT_EQ(controller->selectedIndex(), 2);
    EXPECT_EQ(controller->selectedViewController()->title(), "Tab 2");
    EXPECT_EQ(states(*controller), (QList<VLTabBarItemState>{off, off, on, off}));
    EXPECT_EQ(lastTabIndex(), 2);
}

// After selecting tab 1, tab 0 must have gone back to disappeared while tab 1 has appeared.
TEST_F(VLTabBarControllerTest, OnlyTheSelectedTabAppears) {
    auto controller = show();
    controller->tabBarView()->setSelectedIndex(1);
    const QList<vl::Screen*> screens = controller->viewControllers();
    EXPECT_EQ(screens[0]->appearanceState(), vl::Screen::AppearanceState::disappeared);
    EXPECT_EQ(screens[1]->appearanceState(), vl::Screen::AppearanceState::appeared);
}

// A tab added with a maker is built once, when it first shows or someone asks
// for it; until then only its item (title and image) exists.
TEST_F(VLTabBarControllerTest, ATabMadeOnDemandIsBuiltWhenFirstShownOrAskedFor) {
    // With 2 stored, the start opens on tab 2, so only its maker should run at first.
    settings.standard.setInt("VLLastTabIndex", 2);
    QList<int> made;
    auto controller = std::make_unique<VLTabBarController>();
    for (int i = 0; i < 4; ++i) {
        const QString title = QString("Tab %1").arg(i);
        controller->addTab(
            [i, title, &made] {
                made << i;
                auto* screen = new vl::Screen;
                screen->setTitle(title);
                return screen;
            },
            {title, {}, {}});
    }
    controller->resize(900, 700);
    controller->show();
    EXPECT_EQ(made, QList<int>{2}) << "a start makes the tab it opens on, no other";
    ASSERT_EQ(controller->tabBarView()->tabBarItems().size(), 4);
    EXPECT_EQ(controller->tabBarView()->tabBarItems()[0]->title()->text(), "Tab 0");
    EXPECT_TRUE(controller->selectedViewController()->isVisible());
    EXPECT_EQ(controller->selectedViewController()->size(), controller->size());

    // Going 0, 2, 0 builds tab 0 the first time it shows and reuses tab 2 and tab 0 afterwards.
    controller->tabBarView()->setSelectedIndex(0);
    controller->tabBarView()->setSelectedIndex(2);
    controller->tabBarView()->setSelectedIndex(0);
    EXPECT_EQ(made, (QList<int>{2, 0})) << "each made once";
    EXPECT_TRUE(controller->viewController(0)->isVisible());
    EXPECT_EQ(controller->viewController(0)->appearanceState(), vl::Screen::AppearanceState::appeared);
    EXPECT_FALSE(controller->viewController(2)->isVisible());

    // Asked for from elsewhere (a screen reaching into another tab): made, left hidden.
    vl::Screen* third = controller->viewController(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->title(), "Tab 3");
    EXPECT_FALSE(third->isVisible());
    EXPECT_EQ(third->appearanceState(), vl::Screen::AppearanceState::disappeared);
    // viewControllers() builds the one tab still unmade, tab 1, so made ends as 2, 0, 3, 1. Index
    // 4 is past the end and gives nullptr.
    EXPECT_EQ(controller->viewControllers().size(), 4);
    EXPECT_EQ(made, (QList<int>{2, 0, 3, 1}));
    EXPECT_EQ(controller->viewController(4), nullptr);
}

// Hiding and showing again must not add a second set of items.
TEST_F(VLTabBarControllerTest, ItemsAreBuiltOnceFromTheTabs) {
    auto controller = show();
    controller->hide();
    controller->show();
    VLFloatingTabBar* bar = controller->tabBarView();
    ASSERT_EQ(bar->tabBarItems().size(), 4);
    for (int i = 0; i < 4; ++i) {
        VLTabBarItem* item = bar->tabBarItems()[i];
        EXPECT_EQ(item->itemIndex(), i);
        EXPECT_EQ(item->title()->text(), QString("Tab %1").arg(i));
        // The selected image even when inactive: only the tint tells them apart.
        EXPECT_EQ(item->imageView()->image().bitmap().pixelColor(0, 0), QColor(i * 10, 0, 0));
        // Tab 0 is selected at start, so it alone carries the label tint and the rest carry the
        // quaternary one.
        EXPECT_EQ(item->imageView()->tintColor(),
                  i == 0 ? vl::SystemColors::label() : vl::SystemColors::quaternaryLabel());
    }
}

// Even with no items, the bar keeps its 262 x 56 size.
TEST_F(VLTabBarControllerTest, WithoutTabsTheBarIsAnEmptyCapsule) {
    auto controller = show(0);
    EXPECT_TRUE(controller->tabBarView()->tabBarItems().isEmpty());
    EXPECT_EQ(controller->tabBarView()->size(), QSize(262, 56));
}

TEST_F(VLTabBarControllerTest, TheBarFloatsCentredAboveTheBottomAndSharesItsWidth) {
    auto controller = show();
    VLFloatingTabBar* bar = controller->tabBarView();
    // At 900 x 700 the bar sits at x = (900 - 262) / 2 = 319 and y = 700 - 20 - 56 = 624; after
    // the resize to 1000 x 800 these become 369 and 724.
    EXPECT_EQ(bar->geometry(), QRect((900 - 262) / 2, 700 - 20 - 56, 262, 56));

    controller->resize(1000, 800);
    EXPECT_EQ(bar->geometry(), QRect((1000 - 262) / 2, 800 - 20 - 56, 262, 56));

    QCoreApplication::processEvents();  // items added to a shown bar show on the next turn
    int left = 20;
    for (VLTabBarItem* item : bar->tabBarItems()) {
        // The 262-wide bar less 20 at each side leaves 222 for four items, about 55.5 each. Their
        // integer widths placed one after another must end at 242.
        EXPECT_NEAR(item->width(), 222 / 4.0, 1.0);
        EXPECT_EQ(item->x(), left);
        EXPECT_EQ(item->height(), 56);
        left += item->width();
        const QRect image = item->imageView()->geometry();
        EXPECT_EQ(image.size(), QSize(24, 24));
        // The 24 x 24 image is centred across the item, its centre 7 above the middle of 56, so y
        // is about 28 - 7 - 12 = 9. The title starts 3 below the image.
        EXPECT_NEAR(image.x() + 12.0, item->width() / 2.0, 1.0);
        EXPECT_NEAR(image.y() + 12, 56 / 2 - 7, 1.0);
        EXPECT_EQ(item->title()->y(), image.bottom() + 1 + 3);
        EXPECT_EQ(item->title()->width(), item->width());
    }
    EXPECT_EQ(left, 262 - 20);
}

// With no delegate, setSelectedIndex(3) only restyles the items: the controller stays on tab 0 and
// nothing is stored.
TEST_F(VLTabBarControllerTest, ABarWithoutDelegateOnlyRestylesItsItems) {
    auto controller = show();
    VLFloatingTabBar* bar = controller->tabBarView();
    bar->setDelegate(nullptr);
    bar->setSelectedIndex(3);
    EXPECT_EQ(states(*controller), (QList<VLTabBarItemState>{off, off, off, on}));
    EXPECT_EQ(controller->selectedIndex(), 0);
    EXPECT_EQ(lastTabIndex(), 0);
}

// In the dark the capsule stands out from the black screen by a raised
// grey ground; in the light it stays white over white with its shadow.
TEST_F(VLTabBarControllerTest, TheBarHasAVisibleGroundInEitherAppearance) {
    auto controller = show(0);
    for (bool dark : {false, true}) {
        vl::Appearance::setDarkForTesting(dark);
        const QImage bar = controller->tabBarView()->grab().toImage();
        // With no items, the middle pixel of the grabbed bar shows its ground directly.
        const QColor ground = bar.pixelColor(bar.width() / 2, bar.height() / 2);
        if (dark) {
            EXPECT_GT(ground.lightness(), vl::SystemColors::systemBackground().lightness() + 20);
        } else {
            EXPECT_EQ(ground, vl::SystemColors::systemBackground());
        }
    }
    // Clears the override so later tests do not inherit a forced appearance.
    vl::Appearance::setDarkForTesting(std::nullopt);
}

// A screen of the tabs leaves room for the bar under its last row only
// while the bar shows over it.
TEST_F(VLTabBarControllerTest, AScreenLeavesRoomForTheBarOnlyWhileItShows) {
    auto controller = show();
    // The view is built with the selected screen, so it sits inside the tabs. With the bar shown,
    // 80 is added below the given inset and the top 10 is kept.
    auto* view = new vl::CollectionView(nullptr, controller->selectedViewController());
    const QMargins inset(0, 10, 0, 0);
    controller->tabBarView()->show();
    VLTabBarController::fitContentInset(*view, inset, 80);
    EXPECT_EQ(view->contentInset(), QMargins(0, 10, 0, 80));
    controller->tabBarView()->hide();
    VLTabBarController::fitContentInset(*view, inset, 80);
    EXPECT_EQ(view->contentInset(), inset);

    // Built without a screen, this view belongs to no tab controller, so the inset must stay as
    // given even though a bar is showing.
    vl::CollectionView elsewhere(nullptr);
    VLTabBarController::fitContentInset(elsewhere, inset, 80);
    EXPECT_EQ(elsewhere.contentInset(), inset) << "outside the tabs there is no bar";
}

}  // namespace
