/*
 * Once setWindow has given it a window, gives that window a WindowFit and a resize filter. For the
 * tablet idiom on new enough systems, a split view with the sidebar beside the main tabs replaces
 * the first content. Every later resize decides again whether the tab bar shows.
 */
#include "SceneDelegate.h"

#include "Console.h"
#include "SidebarViewController.h"
#include "SplitViewController.h"
#include "VLFloatingTabBar.h"
#include "VLTabBarController.h"
#include "WindowFit.h"
#include "makeMainTabBarController.h"

#include <QEvent>
#include <QMainWindow>

SceneDelegate::SceneDelegate(vl::Console& console, SceneEnvironment environment, QObject* parent)
    : QObject(parent), m_console(console), m_environment(environment) {}

void SceneDelegate::sceneWillConnect() {
    if (!m_window)
        return;
    if (!m_windowFit)
        m_windowFit = new WindowFit(*m_window, QSize(minimumWidth, minimumHeight), m_environment.room);
    m_window->installEventFilter(this);
    if (m_environment.idiom != SceneEnvironment::Idiom::pad)
        return;
    // A desktop build reporting 10 stops here and one reporting 14 passes. A non-desktop system
    // reporting 13 stops at the next check, after its version is printed.
    if (m_environment.systemMajorVersion <= 10 && m_environment.isDesktopBuild)
        return;
    m_console.print(QString::number(m_environment.systemMajorVersion));
    if (m_environment.systemMajorVersion <= 13 && !m_environment.isDesktopBuild)
        return;
    if (vl::SplitViewController* split = makeSplitViewController()) {
        // takeCentralWidget hands the old content back undeleted; deleteLater frees it once the
        // current event is done.
        if (QWidget* initial = m_window->takeCentralWidget())
            initial->deleteLater();
        m_window->setCentralWidget(split);
    }
    updateTabBarVisibility();
}

vl::SplitViewController* SceneDelegate::makeSplitViewController() {
    VLTabBarController* tabs = makeMainTabBarController();
    if (!tabs)
        return nullptr;
    auto* split = new vl::SplitViewController(vl::SplitViewController::Style::doubleColumn);
    split->setPreferredDisplayMode(vl::SplitViewController::DisplayMode::oneBesideSecondary);
    split->setPresentsWithGesture(false);
    split->setPrimaryBackgroundStyle(vl::SplitViewController::BackgroundStyle::sidebar);
    // The delegate is this object's member, so the split view points into it.
    split->setDelegate(&m_splitViewDelegate);
    split->setViewController(new SidebarViewController, vl::SplitViewController::Column::primary);
    split->setViewController(tabs, vl::SplitViewController::Column::secondary);
    split->setPreferredPrimaryColumnWidthFraction(0.3);
    return split;
}

SceneDelegate::TraitCollection SceneDelegate::traitCollection(const QSize& size) {
    // Strictly below the limits: 699 wide is compact, 700 is not; 1000×450 is only vertically
    // compact.
    return {size.width() < compactWidthLimit, size.height() < compactHeightLimit};
}

void SceneDelegate::updateTabBarVisibility() {
    if (!m_window)
        return;
    auto* split = qobject_cast<vl::SplitViewController*>(m_window->centralWidget());
    if (!split)
        return;
    auto* tabs = qobject_cast<VLTabBarController*>(split->viewController(vl::SplitViewController::Column::secondary));
    if (!tabs)
        return;
    const TraitCollection traits = traitCollection(m_window->size());
    // Compact either way shows the bar; a roomy phone-idiom window leaves it as it was.
    if (traits.horizontallyCompact || traits.verticallyCompact)
        tabs->tabBarView()->show();
    else if (m_environment.idiom == SceneEnvironment::Idiom::pad)
        tabs->tabBarView()->hide();
}

bool SceneDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        updateTabBarVisibility();
    // Never consumes the event.
    return QObject::eventFilter(watched, event);
}
