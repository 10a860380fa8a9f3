#pragma once

#include "TabBarController.h"
#include "VLFloatingTabBarDelegate.h"

#include <QMargins>

class VLFloatingTabBar;

namespace vl {
class CollectionView;
}

// The program's main tabs, with the floating tab bar laid over them. The
// chosen tab is remembered across starts.
class VLTabBarController : public vl::TabBarController, public VLFloatingTabBarDelegate {
    Q_OBJECT
public:
    explicit VLTabBarController(QWidget* parent = nullptr);

    VLFloatingTabBar* tabBarView();
    void setTabBarView(VLFloatingTabBar* bar);

    int selectedIndex() const override { return vl::TabBarController::selectedIndex(); }
    void setSelectedIndex(int index) override { vl::TabBarController::setSelectedIndex(index); }

    // The stored tab, or the first when the stored one names no tab.
    int restoredTabIndex() const;

    // Whether the floating bar shows over `widget`, a part of one of these
    // tabs. It shows only in small windows; a screen leaves room for it under
    // its last row only then, so a screen that fits needs no scrolling.
    static bool floatingBarShowsOver(const QWidget* widget);
    // Sets `view`'s content inset to `inset`, with `barRoom` more at the
    // bottom while the floating bar shows over it. Screens call it whenever
    // they are laid out, as the bar comes and goes with the window's size.
    static void fitContentInset(vl::CollectionView& view, QMargins inset, int barRoom);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void placeTabBar();

    VLFloatingTabBar* m_tabBarView = nullptr;
};
