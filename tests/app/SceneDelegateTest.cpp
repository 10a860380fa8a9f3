/*
 * Checks how the scene delegate sets up the program's main window. It covers which environments
 * get the sidebar-beside-tabs split view and which keep the storyboard's screen, the window's
 * minimum size and placement within a screen's free area, and tabs made only when first chosen,
 * with the keyboard handed along. It also covers the dark appearance for tabs made later and the
 * floating tab bar's visibility by window size. The fixture's connect builds a fresh window and
 * delegate in the order the program uses: storyboard screen, delegate, setWindow,
 * sceneWillConnect, then resize and show. Further tests cover the WindowFit arithmetic, the
 * storyboard's four tabs, and the menu bar's languages and desktop menu bar choice.
 */
#include "../support/QtPrinters.h"
#include "Appearance.h"
#include "CollectionView.h"
#include "JournalConsole.h"
#include "HistoryCollectionController.h"
#include "KanaListController.h"
#include "LessonViewController.h"
#include "MainMenu.h"
#include "MainStoryboard.h"
#include "NavigationController.h"
#include "QuickLookupController.h"
#include "RoomyDesktop.h"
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
#include "WindowFit.h"
#include "WebEngine.h"
#include "makeMainTabBarController.h"

#include <KeyboardReach.h>

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Idiom = SceneEnvironment::Idiom;

// Members are destroyed in reverse order, so the scene goes before its window, and both go before
// the console and settings the delegate used.
class SceneDelegateTest : public ::testing::Test {
protected:
    // The storyboard screen must be the central widget before sceneWillConnect, which may replace
    // it. Returning the central widget lets a test tell a kept screen, one equal to initial, from
    // a replaced one.
    QWidget* connect(SceneEnvironment environment) {
        window = std::make_unique<QMainWindow>();
        initial = MainStoryboard::instantiateInitialViewController();
        window->setCentralWidget(initial);
        scene = std::make_unique<SceneDelegate>(console, onRoomyDesktop(environment));
        scene->setWindow(window.get());
        scene->sceneWillConnect();
        // The primary column's width is checked against this 1100: 0.3 × 1100 = 330 pixels.
        window->resize(1100, 900);
        window->show();
        return window->centralWidget();
    }
    // On a desktop with room for it.
    static QSize expectedMinimum() { return QSize(800, 900); }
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
    // On this desktop system 12 the system number is printed once; the kept-screen cases below
    // show 13 printed for a tablet and nothing for desktop 10 or a phone.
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
    // A tolerance of 2 pixels allows for rounding the fraction of the window width.
    EXPECT_NEAR(split->viewController(vl::SplitViewController::Column::primary)->width(), 0.3 * 1100, 2);
    EXPECT_FALSE(tabs()->tabBarView()->isVisible()) << "regular width and height on the desktop";
}

TEST_F(SceneDelegateTest, TheWindowComesUpWithoutTheWebEngineOrTheNetwork) {
    connect({Idiom::pad, 12, true});
    // Processing events first lets any deferred loading run, so a load started lazily at launch
    // would still be caught.
    QCoreApplication::processEvents();

    EXPECT_FALSE(vl::WebEngine::isLoaded());
    // /proc/self/maps lists every file mapped into this process, so the check sees a library
    // loaded by any path, not only through WebEngine::isLoaded.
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
    // Tabs 1 to 3, each with the class expected at the root of that tab's navigation stack.
    const LaterTab laterTabs[]{{1, &KanaListController::staticMetaObject},
                               {2, &QuickLookupController::staticMetaObject},
                               {3, &LessonViewController::staticMetaObject}};
    for (const LaterTab& tab : laterTabs) {
        SCOPED_TRACE(tab.root->className());
        // Going back to Today and focusing it before each switch makes every later tab take the
        // keyboard from Today, and not from the tab checked just before.
        tabs()->tabBarView()->setSelectedIndex(0);
        today->setFocus();
        tabs()->tabBarView()->setSelectedIndex(tab.index);
        // Lets the new tab's screens be made and the focus move before the checks.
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
    // Counts every KanaListController in the window, so a second one made by any later selection
    // would show here.
    EXPECT_EQ(window->findChildren<KanaListController*>().size(), 1) << "a tab is made once";
}

// The sidebar walked by the arrow keys keeps the keyboard while the tabs
// change beside it; Enter or Tab then takes it into the tab shown, where the
// learner starts: the next lesson on Study, the lesson card on Today.
TEST_F(SceneDelegateTest, TheSidebarKeepsTheKeyboardWhileItsArrowsChangeTabs) {
    connect({Idiom::pad, 12, true});
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* sidebar = window->findChild<SidebarViewController*>();
    ASSERT_NE(sidebar, nullptr);
    QListView* list = sidebar->collectionView();
    list->setFocus(Qt::MouseFocusReason);
    // Presses the key once per expected tab and checks after each press that the selection moved
    // and the list kept the keyboard. Down with {1, 2, 3} walks from Today to Study one tab at a
    // time.
    const auto walk = [&](Qt::Key key, const QList<int>& tabsShown) {
        for (int tab : tabsShown) {
            QTest::keyClick(list, key);
            SCOPED_TRACE(tab);
            EXPECT_EQ(tabs()->selectedIndex(), tab);
            EXPECT_EQ(QApplication::focusWidget(), list) << KeyboardReach::describe(QApplication::focusWidget()).toStdString();
        }
    };
    walk(Qt::Key_Down, {1, 2, 3});

    // Return on the list hands the keyboard into the tab shown, here the lesson list on Study.
    QTest::keyClick(list, Qt::Key_Return);
    auto* lessons = window->findChild<LessonViewController*>();
    ASSERT_NE(lessons, nullptr);
    EXPECT_TRUE(lessons->isAncestorOf(QApplication::focusWidget()))
        << KeyboardReach::describe(QApplication::focusWidget()).toStdString();

    list->setFocus(Qt::MouseFocusReason);
    walk(Qt::Key_Up, {2, 1, 0});
    // Tab from the list lands on Today's cards, with the first card in the cards section focused.
    QTest::keyClick(list, Qt::Key_Tab);
    auto* today = window->findChild<TodayHomeViewController*>();
    EXPECT_EQ(QApplication::focusWidget(), today->historyCollectionView());
    EXPECT_EQ(today->historyCollectionView()->focusedIndexPath(), (vl::IndexPath{TodayHomeViewController::cards, 0}));

    // A screen opened on a tab, which takes the keyboard as it opens, leaves
    // it to the sidebar walking past.
    today->navigationController()->pushViewController(new HistoryCollectionController, false);
    // The pushed screen took the keyboard as it opened, so the list is focused again before
    // walking.
    list->setFocus(Qt::MouseFocusReason);
    walk(Qt::Key_Down, {1});
    walk(Qt::Key_Up, {0});
}

// A tab made after the appearance changed is drawn in the new one.
TEST_F(SceneDelegateTest, ATabMadeAfterASwitchToDarkIsDark) {
    connect({Idiom::pad, 12, true});
    // The light colour is read before the switch so the two can be compared.
    const QColor light = vl::SystemColors::systemBackground();
    vl::Appearance::setDarkForTesting(true);
    tabs()->tabBarView()->setSelectedIndex(1);
    auto* chart = window->findChild<KanaListController*>();
    const QColor dark = vl::SystemColors::systemBackground();
    // The override is cleared before any ASSERT, which could end the test early and leave later
    // tests drawn dark.
    vl::Appearance::setDarkForTesting(std::nullopt);
    ASSERT_NE(chart, nullptr);
    EXPECT_NE(dark, light);
    EXPECT_EQ(chart->palette().color(QPalette::Window), dark);
}

// Screens as a learner has them: a title bar and thin borders around the
// window, and a panel along the top of some.
const QMargins titleBarFrame(4, 24, 4, 4);

// room holds the screen's free area and the frame margins around the window; minimum is the
// smallest size expected for that room.
struct RoomCase {
    const char* name;
    WindowRoom room;
    QSize minimum;
};

class WindowFitTest : public ::testing::TestWithParam<RoomCase> {
protected:
    // The program's window on the case's screen, placed as the program
    // places it and shown.
    void open() {
        window.setCentralWidget(MainStoryboard::instantiateInitialViewController());
        SceneEnvironment environment;
        environment.systemMajorVersion = 12;
        // The case's room is captured by value, so the delegate's environment does not rely on
        // GetParam after open returns.
        environment.room = [room = GetParam().room](const QWidget&) { return std::optional<WindowRoom>(room); };
        scene = std::make_unique<SceneDelegate>(console, environment);
        scene->setWindow(&window);
        scene->sceneWillConnect();
        MainMenu::build(window);
        // Asks for 1180 by 900; WindowFit moves and shrinks that to fit the case's free area.
        scene->windowFit()->place(QSize(1180, 900));
        window.show();
    }
    // Adds the frame margins to the window's geometry. A window at (4, 52) sized 1358 by 712, with
    // margins 4, 24, 4, 4, gives the frame (0, 28, 1366, 740).
    QRect frame() const { return window.geometry().marginsAdded(GetParam().room.frame); }
    void zoom() {
        // Finds Zoom by its translated text in whatever language table is current.
        for (QAction* menu : window.menuBar()->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == vl::Strings::text("title.menu_zoom"))
                    return item->trigger();
            }
        }
        // FAIL returns only from this helper; the test goes on to its next checks.
        FAIL() << "no Zoom in the menus";
    }

    SettingsFixture settings;
    JournalConsole console;
    QMainWindow window;
    // Declared after window, so the scene is destroyed before the window it was given.
    std::unique_ptr<SceneDelegate> scene;
};

// The window's frame lies inside the screen's free area as it opens, after
// Zoom (which fills that area) and after Zoom again (which gives the size
// back); its smallest size leaves room for the frame.
TEST_P(WindowFitTest, TheWindowAndItsFrameStayInsideTheFreeArea) {
    const WindowRoom& room = GetParam().room;
    open();
    EXPECT_EQ(window.minimumSize(), GetParam().minimum);
    EXPECT_TRUE(room.available.contains(frame())) << ::testing::PrintToString(frame()) << " in " << ::testing::PrintToString(room.available);
    const QRect opened = window.geometry();

    zoom();
    EXPECT_EQ(frame(), room.available);
    EXPECT_TRUE(scene->windowFit()->isZoomed());

    zoom();
    EXPECT_EQ(window.geometry(), opened);
    EXPECT_TRUE(room.available.contains(frame())) << ::testing::PrintToString(frame()) << " in " << ::testing::PrintToString(room.available);
}

// Each minimum is the free area less the frame, capped at 800 by 900. On the 1366 by 768 laptop,
// 768 − 24 − 4 = 740 high. Under a 28-pixel panel, 740 − 28 = 712. On the smallest screen the
// width shrinks too: 640 − 8 = 632 by 480 − 28 = 452.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowFitTest,
    ::testing::Values(RoomCase{"LargeDesktop", {{0, 0, 1920, 1170}, titleBarFrame}, {800, 900}},
                      RoomCase{"Laptop1366x768", {{0, 0, 1366, 768}, titleBarFrame}, {800, 740}},
                      RoomCase{"Laptop1366x768UnderAPanel", {{0, 28, 1366, 740}, titleBarFrame}, {800, 712}},
                      RoomCase{"Small1024x640", {{0, 0, 1024, 640}, titleBarFrame}, {800, 612}},
                      RoomCase{"SmallerThanTheMinimum", {{0, 0, 640, 480}, titleBarFrame}, {632, 452}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window placed partly off the free area, or too big for it, is moved
// first and shrunk only as far as it must be.
TEST(WindowFitPlaceTest, AWindowThatDoesNotFitIsMovedThenShrunk) {
    const WindowRoom room{{0, 28, 1366, 740}, titleBarFrame};
    // The free area runs from y 28 to 768, so a frame bottom must be at most 768 and a window
    // bottom at most 764. A 700-high window therefore moves up to y 64. Likewise a window's right
    // edge must be at most 1362, so the 1000-wide one moves left to x 362. The 2000 by 1000 one
    // cannot fit at all and becomes the largest rectangle.
    EXPECT_EQ(WindowFit::fitted({300, 200, 1000, 700}, room), QRect(300, 64, 1000, 700));
    EXPECT_EQ(WindowFit::fitted({900, 100, 1000, 600}, room), QRect(362, 100, 1000, 600));
    EXPECT_EQ(WindowFit::fitted({-50, 0, 2000, 1000}, room), QRect(4, 52, 1358, 712));
    // The free area less the margins: (0 + 4, 28 + 24, 1366 − 8, 740 − 28).
    EXPECT_EQ(WindowFit::largestIn(room), QRect(4, 52, 1358, 712));
}

// Without a room given, the window's screen tells it.
TEST(WindowFitScreenTest, TheMinimumSizeFitsTheScreenTheWindowIsOn) {
    QMainWindow window;
    // With no room given, the limit comes from the real screen the window is shown on.
    new WindowFit(window, QSize(800, 900));
    window.show();
    const QSize room = window.screen()->availableGeometry().size();
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    // boundedTo takes the smaller of each dimension, so the minimum is 800 by 900 only where the
    // screen's free area less the frame allows it.
    EXPECT_EQ(window.minimumSize(), QSize(800, 900).boundedTo(room - frame));
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

struct KeptCase {
    const char* name;
    SceneEnvironment environment;
    QStringList printed;
};

class SceneKeepsTheInitialScreenTest : public SceneDelegateTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(SceneKeepsTheInitialScreenTest, LeavesTheStoryboardScreenInPlace) {
    // The returned widget is the storyboard's own screen, so no split view was put in.
    EXPECT_EQ(connect(GetParam().environment), initial);
    EXPECT_EQ(console.lines(), GetParam().printed);
    EXPECT_EQ(window->minimumSize(), expectedMinimum());
}

// Desktop system 10, a tablet on system 13 and a phone each keep the storyboard screen; only the
// tablet prints its system number.
INSTANTIATE_TEST_SUITE_P(Systems, SceneKeepsTheInitialScreenTest,
                         ::testing::Values(KeptCase{"DesktopTen", {Idiom::pad, 10, true}, {}},
                                           KeptCase{"TabletThirteen", {Idiom::pad, 13, false}, {"print: 13"}},
                                           KeptCase{"Phone", {Idiom::phone, 17, false}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneDelegateTest, ACompactWindowShowsTheFloatingBarAndARegularOneHidesIt) {
    connect({Idiom::pad, 12, true});
    // The minimum is cleared so the window can be resized into compact widths and heights.
    window->setMinimumSize(0, 0);
    // 600 wide is compact in width, and 400 high below is compact in height; either shows the
    // floating bar. Only 1100 by 900 is regular in both and hides it.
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
    // Asked to collapse, the delegate answers false; asked to expand to secondary-only, it
    // proposes the sidebar beside the content instead.
    EXPECT_FALSE(delegate.collapseSecondaryViewController(*split, nullptr, nullptr));
    EXPECT_EQ(delegate.displayModeForExpandingToProposedDisplayMode(*split, SplitViewDelegate::DisplayMode::secondaryOnly),
              SplitViewDelegate::DisplayMode::oneBesideSecondary);
}

TEST(MainStoryboardTest, TheMainTabBarControllerHasTheFourTabs) {
    // The unique_ptr owns the controller, since it is never put in a window.
    std::unique_ptr<VLTabBarController> controller(makeMainTabBarController());
    ASSERT_NE(controller, nullptr);
    const QList<vl::TabBarItem> items = controller->tabBarItems();
    ASSERT_EQ(items.size(), 4);
    const QStringList keys{"title.origin", "title.kana", "title.lookup", "title.study"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].title, vl::Strings::text(keys[i]));
        EXPECT_FALSE(items[i].selectedImage.isNull());
    }
    // An unknown storyboard name gives null rather than a screen.
    EXPECT_EQ(MainStoryboard::instantiateViewController("NoSuchScreen"), nullptr);

    // QList::value gives null for a tab index out of range, so root then gives null as well.
    const auto root = [&](int tab) {
        auto* navigation = qobject_cast<vl::NavigationController*>(controller->viewControllers().value(tab));
        return navigation ? navigation->topViewController() : nullptr;
    };
    EXPECT_NE(qobject_cast<KanaListController*>(root(1)), nullptr);
    EXPECT_NE(qobject_cast<LessonViewController*>(root(3)), nullptr);
    EXPECT_EQ(root(3)->title(), vl::Strings::text("title.study"));
}

// The menus and their items speak the interface language.
TEST(MainMenuTest, KeepsOnlyTheProgramFileViewAndWindowMenus) {
    // The first menu's title is looked up as a key like the others.
    const QStringList menus{"Velmoranth", "title.menu_file", "title.menu_view", "title.menu_window"};
    const QStringList items{"title.menu_about", "title.menu_quit", "title.menu_close_window", "title.menu_full_screen",
                            "title.menu_minimize", "title.menu_zoom"};
    for (const char* language : {"base", "en", "tc"}) {
        SCOPED_TRACE(language);
        vl::Strings::setTableForTesting(language);
        QMainWindow window;
        MainMenu::build(window);
        QStringList titles;
        QStringList itemTitles;
        for (QAction* action : window.menuBar()->actions()) {
            titles << action->text();
            for (QAction* item : action->menu()->actions()) {
                if (!item->isSeparator())
                    itemTitles << item->text();
            }
        }
        const auto texts = [](const QStringList& keys) {
            QStringList found;
            // With no entry, the lookup yields "missing" plus the key, so an absent translation
            // shows up as a mismatch naming that key.
            for (const QString& key : keys)
                found << vl::Strings::text(key, QStringLiteral("missing %1").arg(key));
            return found;
        };
        EXPECT_EQ(titles, texts(menus));
        EXPECT_EQ(itemTitles, texts(items));
    }
    // Clears the table override so later tests do not inherit the last language set.
    vl::Strings::setTableForTesting(QString());
}

// With no bus to ask, the menu bar never asks the desktop for a menu bar of its
// own: the bus library would first try to launch a bus for the question.
TEST(MainMenuTest, AsksForADesktopMenuBarOnlyWithASessionBus) {
    QTemporaryDir runtimeFolder;
    ASSERT_TRUE(runtimeFolder.isValid());
    for (const bool withBus : {false, true}) {
        SCOPED_TRACE(withBus ? "with a bus" : "without a bus");
        // The bus address names a path that does not exist, so only whether an address is set
        // matters here, not whether a bus answers.
        const SessionEnvironment session(withBus ? "unix:path=/nonexistent/bus" : "", runtimeFolder.path().toUtf8());
        // Reset before each build, so each pass sees only the choice MainMenu::build makes.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
        QMainWindow window;
        MainMenu::build(window);
        // The desktop menu bar is turned off exactly when there is no bus.
        EXPECT_EQ(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar), !withBus);
    }
    // Restores the attribute so later tests start from the default.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
}

}  // namespace
