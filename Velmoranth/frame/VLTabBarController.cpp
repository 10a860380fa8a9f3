/*
 * Keeps the floating tab bar laid over the tab controller's content. The bar is made on first
 * request with this controller as its delegate, placed after every layout, and given the tab items
 * once at load. Screens use the static helpers to learn whether the bar covers them and to pad
 * their collection views.
 */
#include "VLTabBarController.h"

#include "CollectionView.h"
#include "UserDefaults.h"
#include "VLFloatingTabBar.h"

VLTabBarController::VLTabBarController(QWidget* parent) : vl::TabBarController(parent) {}

VLFloatingTabBar* VLTabBarController::tabBarView() {
    if (!m_tabBarView) {
        m_tabBarView = new VLFloatingTabBar(QRect(), this);
        m_tabBarView->setDelegate(this);
    }
    return m_tabBarView;
}

void VLTabBarController::setTabBarView(VLFloatingTabBar* bar) {
    // The given bar is stored as it is; it is not made this controller's delegate here.
    m_tabBarView = bar;
}

int VLTabBarController::restoredTabIndex() const {
    return lastTabIndex(count());
}

bool VLTabBarController::floatingBarShowsOver(const QWidget* widget) {
    // The nearest tabs controller above the widget decides; with none, or with one that has no
    // bar, the answer is false.
    for (const QWidget* above = widget; above; above = above->parentWidget()) {
        if (const auto* tabs = qobject_cast<const VLTabBarController*>(above))
            return tabs->m_tabBarView && tabs->m_tabBarView->isVisibleTo(tabs);
    }
    return false;
}

void VLTabBarController::fitContentInset(vl::CollectionView& view, QMargins inset, int barRoom) {
    if (floatingBarShowsOver(&view))
        inset.setBottom(inset.bottom() + barRoom);
    if (view.contentInset() != inset)
        view.setContentInset(inset);
}

void VLTabBarController::viewDidLoad() {
    vl::TabBarController::viewDidLoad();
    VLFloatingTabBar* bar = tabBarView();
    // Shown with the view unless someone (the scene) already hid it.
    if (!bar->testAttribute(Qt::WA_WState_ExplicitShowHide))
        bar->show();
    bar->raise();
    placeTabBar();
    const QList<vl::TabBarItem> items = tabBarItems();
    // Items are set only once: a bar that already has items keeps them and keeps its selection.
    if (items.isEmpty() || !bar->items().isEmpty())
        return;
    bar->setItems(items);
    bar->setupItems();
    bar->setSelectedIndex(restoredTabIndex());
}

void VLTabBarController::viewDidLayoutSubviews() {
    vl::TabBarController::viewDidLayoutSubviews();
    placeTabBar();
}

void VLTabBarController::placeTabBar() {
    if (!m_tabBarView)
        return;
    // Centred across the width, bottomGap points above the bottom edge.
    m_tabBarView->setGeometry((width() - VLFloatingTabBar::barWidth) / 2,
                              height() - VLFloatingTabBar::bottomGap - VLFloatingTabBar::barHeight,
                              VLFloatingTabBar::barWidth, VLFloatingTabBar::barHeight);
}
