#pragma once

#include "TabBarController.h"
#include "VLFloatingTabBarDelegate.h"

class VLFloatingTabBar;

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

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void placeTabBar();

    VLFloatingTabBar* m_tabBarView = nullptr;
};
