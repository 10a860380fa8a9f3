#pragma once

#include "TabBarItem.h"
#include "VLTabBarItemDelegate.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class VLFloatingTabBarDelegate;
class VLTabBarItem;

// The rounded, shadowed capsule near the bottom of the tab bar controller
// with one item per tab. Setting its selected index restyles the items,
// switches the delegate to that tab and remembers the choice.
class VLFloatingTabBar : public QWidget, public VLTabBarItemDelegate {
    Q_OBJECT
public:
    explicit VLFloatingTabBar(const QRect& frame, QWidget* parent = nullptr);

    QList<vl::TabBarItem> items() const { return m_items; }
    void setItems(const QList<vl::TabBarItem>& items) { m_items = items; }
    QList<VLTabBarItem*> tabBarItems() const { return m_tabBarItems; }
    int selectedIndex() const override { return m_selectedIndex; }
    void setSelectedIndex(int index) override;
    VLFloatingTabBarDelegate* delegate() const { return m_delegate; }
    void setDelegate(VLFloatingTabBarDelegate* delegate) { m_delegate = delegate; }
    QHBoxLayout* itemsStackView() const { return m_itemsStackView; }

    void setupItems();

    static constexpr int barWidth = 262;
    static constexpr int barHeight = 56;
    static constexpr int bottomGap = 20;
    static constexpr int stackInset = 20;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<vl::TabBarItem> m_items;
    QList<VLTabBarItem*> m_tabBarItems;
    int m_selectedIndex = 0;
    VLFloatingTabBarDelegate* m_delegate = nullptr;
    QHBoxLayout* m_itemsStackView;
};
