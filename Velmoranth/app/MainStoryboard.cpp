#include "MainStoryboard.h"

#include "Image.h"
#include "KanaListController.h"
#include "LessonViewController.h"
#include "MainTab.h"
#include "NavigationItem.h"
#include "NavigationBar.h"
#include "QuickLookupController.h"
#include "Strings.h"
#include "TabPlaceholderScreen.h"
#include "TodayHomeViewController.h"
#include "UserDefaults.h"
#include "VLDataManager.h"
#include "VLNavigationController.h"
#include "VLTabBarController.h"

#include <KanaBrain.h>

#include <QThreadPool>

namespace {

constexpr int todayTab = 0;

// The root screen of the tab at `index` (MainTab::all() order).
vl::Screen* makeTabRootScreen(int index, const QString& title) {
    switch (index) {
    case todayTab: return new TodayHomeViewController;
    case 1: return new KanaListController;
    case 2: {
        auto* lookup = new QuickLookupController;
        lookup->setTitle(title);
        return lookup;
    }
    case 3: {
        auto* lessons = new LessonViewController;
        lessons->setTitle(title);
        return lessons;
    }
    default:
        return new TabPlaceholderScreen(title);
    }
}

// Each tab is a navigation stack holding its root screen, both made when the
// tab first shows: the window opens on one tab and pays for that one only.
VLTabBarController* makeTabBarController() {
    auto* controller = new VLTabBarController;
    int index = 0;
    for (const MainTab& tab : MainTab::all()) {
        const QString title = vl::Strings::text(tab.titleKey);
        const vl::Image image = vl::Image::named(tab.imageName);
        controller->addTab(
            [index, title]() -> vl::Screen* {
                auto* navigation = new VLNavigationController(makeTabRootScreen(index, title));
                navigation->navigationBar()->setPrefersLargeTitles(true);
                return navigation;
            },
            {title, image, image});
        ++index;
    }
    return controller;
}

}  // namespace

vl::Screen* MainStoryboard::instantiateInitialViewController() {
    return makeTabBarController();
}

void MainStoryboard::prepareInitialScreen() {
    QStringList icons;
    for (const MainTab& tab : MainTab::all())
        icons << tab.imageName;
    vl::Image::preload(icons);
    // Every first screen reads the content; the reader loads its kana on creation.
    QThreadPool::globalInstance()->start([] { KanaBrain::shared(); });
    // The tab bar opens on the last tab chosen.
    if (lastTabIndex(int(MainTab::all().size())) == todayTab) {
        TodayHomeViewController::preloadPictures();
        VLDataManager::shared().openInBackground();
    }
}

vl::Screen* MainStoryboard::instantiateViewController(const QString& identifier) {
    if (identifier == "MainTabBarController")
        return makeTabBarController();
    return nullptr;
}
