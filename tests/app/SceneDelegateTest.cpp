#include "../support/QtPrinters.h"
#include "Appearance.h"
#include "JournalConsole.h"
#include "KanaListController.h"
#include "LessonViewController.h"
#include "MainMenu.h"
#include "MainStoryboard.h"
#include "NavigationController.h"
#include "QuickLookupController.h"
#include "SceneDelegate.h"
#include "SessionEnvironment.h"
#include "SettingsFixture.h"
#include "SidebarViewController.h"
#include "SplitViewController.h"
#include "Strings.h"
#include "SystemColors.h"
#include "TodayHomeViewController.h"
#include "VLFloatingTabBar.h"
#include "VLTabBarController.h"
#include "WebEngine.h"
#include "makeMainTabBarController.h"

#include <KeyboardReach.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Idiom = SceneEnvironment::Idiom;

class SceneDelegateTest : public ::testing::Test {
protected:
    QWidget* connect(SceneEnvironment environment) {
        window = std::make_unique<QMainWindow>();
        initial = MainStoryboard::instantiateInitialViewController();
        window->setCentralWidget(initial);
        scene = std::make_unique<SceneDelegate>(console, environment);
        scene->setWindow(window.get());
        scene->sceneWillConnect();
        window->resize(1100, 900);
        window->show();
        return window->centralWidget();
    }
    // 800 by 900 where the screen has room for it, else the room it has.
    QSize expectedMinimum() const {
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        return QSize(800, 900).boundedTo(window->screen()->availableGeometry().size() - frame);
    }
    VLTabBarController* tabs() const {
        auto* split = qobject_cast<vl::SplitViewController*>(window->centralWidget());
        return split ? qobject_cast<VLTabBarController*>(split->viewController(vl::SplitViewController::Column::secondary))
                     : nullptr;
    }

    SettingsFixture settings;
    JournalConsole console;
    std::unique_ptr<QMainWindow> window;
    QWidget* initial = nullptr;
    std::unique_ptr<SceneDelegate> scene;
};

TEST_F(SceneDelegateTest, ADesktopWindowGetsTheSidebarBesideTheTabs) {
    QWidget* root = connect({Idiom::pad, 12, true});
    EXPECT_EQ(console.lines(), QStringList{"print: 12"});
    EXPECT_EQ(window->minimumSize(), expectedMinimum());

    auto* split = qobject_cast<vl::SplitViewController*>(root);
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->style(), vl::SplitViewController::Style::doubleColumn);
    EXPECT_EQ(split->preferredDisplayMode(), vl::SplitViewController::DisplayMode::oneBesideSecondary);
    EXPECT_FALSE(split->presentsWithGesture());
    EXPECT_EQ(split->primaryBackgroundStyle(), vl::SplitViewController::BackgroundStyle::sidebar);
    EXPECT_EQ(split->preferredPrimaryColumnWidthFraction(), 0.3);
    EXPECT_EQ(split->delegate(), &scene->splitViewDelegate());
    EXPECT_NE(qobject_cast<SidebarViewController*>(split->viewController(vl::SplitViewController::Column::primary)),
              nullptr);
    ASSERT_NE(tabs(), nullptr);
    EXPECT_NEAR(split->viewController(vl::SplitViewController::Column::primary)->width(), 0.3 * 1100, 2);
    EXPECT_FALSE(tabs()->tabBarView()->isVisible()) << "regular width and height on the desktop";
}

TEST_F(SceneDelegateTest, TheWindowComesUpWithoutTheWebEngineOrTheNetwork) {
    connect({Idiom::pad, 12, true});
    QCoreApplication::processEvents();

    EXPECT_FALSE(vl::WebEngine::isLoaded());
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("WebEngine")) << "the engine's libraries are mapped";
    EXPECT_FALSE(mapped.contains("Qt6Network")) << "the network library is mapped";
}

// The window opens on the Today tab and makes no other tab's screens. A tab
// chosen later is made then: it shows, takes the keyboard from the tab it
// replaces, and Tab reaches its named controls.
TEST_F(SceneDelegateTest, ATabsScreensAreMadeWhenTheTabIsFirstChosen) {
    connect({Idiom::pad, 12, true});
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* today = window->findChild<TodayHomeViewController*>();
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->isVisible());
    EXPECT_TRUE(today->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(window->findChild<KanaListController*>(), nullptr);
    EXPECT_EQ(window->findChild<QuickLookupController*>(), nullptr);
    EXPECT_EQ(window->findChild<LessonViewController*>(), nullptr);

    struct LaterTab {
        int index;
        const QMetaObject* root;
    };
    const LaterTab laterTabs[]{{1, &KanaListController::staticMetaObject},
                               {2, &QuickLookupController::staticMetaObject},
                               {3, &LessonViewController::staticMetaObject}};
    for (const LaterTab& tab : laterTabs) {
        SCOPED_TRACE(tab.root->className());
        tabs()->tabBarView()->setSelectedIndex(0);
        today->setFocus();
        tabs()->tabBarView()->setSelectedIndex(tab.index);
        QCoreApplication::processEvents();
        auto* navigation = qobject_cast<vl::NavigationController*>(tabs()->selectedViewController());
        ASSERT_NE(navigation, nullptr);
        vl::Screen* root = navigation->topViewController();
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->inherits(tab.root->className()));
        EXPECT_TRUE(root->isVisible());
        EXPECT_TRUE(navigation->isAncestorOf(QApplication::focusWidget()))
            << KeyboardReach::describe(QApplication::focusWidget()).toStdString();
        EXPECT_TRUE(everyControlReachable(navigation));
    }
    EXPECT_EQ(window->findChildren<KanaListController*>().size(), 1) << "a tab is made once";
}

// A tab made after the appearance changed is drawn in the new one.
TEST_F(SceneDelegateTest, ATabMadeAfterASwitchToDarkIsDark) {
    connect({Idiom::pad, 12, true});
    const QColor light = vl::SystemColors::systemBackground();
    vl::Appearance::setDarkForTesting(true);
    tabs()->tabBarView()->setSelectedIndex(1);
    auto* chart = window->findChild<KanaListController*>();
    const QColor dark = vl::SystemColors::systemBackground();
    vl::Appearance::setDarkForTesting(std::nullopt);
    ASSERT_NE(chart, nullptr);
    EXPECT_NE(dark, light);
    EXPECT_EQ(chart->palette().color(QPalette::Window), dark);
}

struct RoomCase {
    const char* name;
    QSize available;
    QSize minimum;
};

class MinimumSizeTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(MinimumSizeTest, TheWindowNeverNeedsMoreRoomThanTheScreenHas) {
    EXPECT_EQ(SceneDelegate::minimumSizeWithin(GetParam().available), GetParam().minimum);
}

INSTANTIATE_TEST_SUITE_P(Screens, MinimumSizeTest,
                         ::testing::Values(RoomCase{"LargeDesktop", {1920, 1170}, {800, 900}},
                                           RoomCase{"Laptop1366x768", {1366, 700}, {800, 700}},
                                           RoomCase{"FullHdAt125Percent", {1536, 800}, {800, 800}},
                                           RoomCase{"Small", {640, 480}, {640, 480}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneDelegateTest, TheMinimumSizeFitsTheScreenTheWindowIsOn) {
    connect({Idiom::pad, 12, true});
    const QSize room = window->screen()->availableGeometry().size();
    EXPECT_LE(window->minimumSize().height(), room.height());
    EXPECT_LE(window->minimumSize().width(), room.width());
    EXPECT_EQ(window->minimumSize(), expectedMinimum());
}

struct KeptCase {
    const char* name;
    SceneEnvironment environment;
    QStringList printed;
};

class SceneKeepsTheInitialScreenTest : public SceneDelegateTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(SceneKeepsTheInitialScreenTest, LeavesTheStoryboardScreenInPlace) {
    EXPECT_EQ(connect(GetParam().environment), initial);
    EXPECT_EQ(console.lines(), GetParam().printed);
    EXPECT_EQ(window->minimumSize(), expectedMinimum());
}

INSTANTIATE_TEST_SUITE_P(Systems, SceneKeepsTheInitialScreenTest,
                         ::testing::Values(KeptCase{"DesktopTen", {Idiom::pad, 10, true}, {}},
                                           KeptCase{"TabletThirteen", {Idiom::pad, 13, false}, {"print: 13"}},
                                           KeptCase{"Phone", {Idiom::phone, 17, false}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneDelegateTest, ACompactWindowShowsTheFloatingBarAndARegularOneHidesIt) {
    connect({Idiom::pad, 12, true});
    window->setMinimumSize(0, 0);
    window->resize(600, 900);
    EXPECT_TRUE(tabs()->tabBarView()->isVisible());
    window->resize(1100, 400);
    EXPECT_TRUE(tabs()->tabBarView()->isVisible());
    window->resize(1100, 900);
    EXPECT_FALSE(tabs()->tabBarView()->isVisible());
}

TEST_F(SceneDelegateTest, TheSplitViewDelegateKeepsTheSidebarBesideTheContent) {
    connect({Idiom::pad, 12, true});
    auto* split = qobject_cast<vl::SplitViewController*>(window->centralWidget());
    SplitViewDelegate& delegate = scene->splitViewDelegate();
    EXPECT_FALSE(delegate.collapseSecondaryViewController(*split, nullptr, nullptr));
    EXPECT_EQ(delegate.displayModeForExpandingToProposedDisplayMode(*split, SplitViewDelegate::DisplayMode::secondaryOnly),
              SplitViewDelegate::DisplayMode::oneBesideSecondary);
}

TEST(MainStoryboardTest, TheMainTabBarControllerHasTheFourTabs) {
    std::unique_ptr<VLTabBarController> controller(makeMainTabBarController());
    ASSERT_NE(controller, nullptr);
    const QList<vl::TabBarItem> items = controller->tabBarItems();
    ASSERT_EQ(items.size(), 4);
    const QStringList keys{"title.origin", "title.kana", "title.lookup", "title.study"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].title, vl::Strings::text(keys[i]));
        EXPECT_FALSE(items[i].selectedImage.isNull());
    }
    EXPECT_EQ(MainStoryboard::instantiateViewController("NoSuchScreen"), nullptr);

    const auto root = [&](int tab) {
        auto* navigation = qobject_cast<vl::NavigationController*>(controller->viewControllers().value(tab));
        return navigation ? navigation->topViewController() : nullptr;
    };
    EXPECT_NE(qobject_cast<KanaListController*>(root(1)), nullptr);
    EXPECT_NE(qobject_cast<LessonViewController*>(root(3)), nullptr);
    EXPECT_EQ(root(3)->title(), vl::Strings::text("title.study"));
}

TEST(MainMenuTest, KeepsOnlyTheProgramFileViewAndWindowMenus) {
    QMainWindow window;
    MainMenu::build(window);
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Velmoranth", "File", "View", "Window"}));
}

// With no bus to ask, the menu bar never asks the desktop for a menu bar of its
// own: the bus library would first try to launch a bus for the question.
TEST(MainMenuTest, AsksForADesktopMenuBarOnlyWithASessionBus) {
    QTemporaryDir runtimeFolder;
    ASSERT_TRUE(runtimeFolder.isValid());
    for (const bool withBus : {false, true}) {
        SCOPED_TRACE(withBus ? "with a bus" : "without a bus");
        const SessionEnvironment session(withBus ? "unix:path=/nonexistent/bus" : "", runtimeFolder.path().toUtf8());
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
        QMainWindow window;
        MainMenu::build(window);
        EXPECT_EQ(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar), !withBus);
    }
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
}

}  // namespace
