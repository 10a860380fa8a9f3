#pragma once

#include "Screen.h"
#include "TabBarItem.h"

#include <QColor>

#include <functional>

class QStackedWidget;

namespace vl {

// Screens side by side of which one, the selected tab, shows at a time. It
// draws no bar of its own: the program lays its own over the content.
class TabBarController : public Screen {
    Q_OBJECT
public:
    // The look every tab bar starts from; the program sets it once at launch.
    struct Appearance {
        QColor tintColor = QColor(0, 122, 255);
    };
    static Appearance& appearance();

    explicit TabBarController(QWidget* parent = nullptr);

    using ScreenMaker = std::function<Screen*()>;

    // Adds a tab at the end; the controller owns the screen.
    void addTab(Screen* screen, const TabBarItem& item);
    // Adds a tab whose screen `make` builds when the tab first shows or is
    // first asked for, so a start pays only for the tab it opens on. The item
    // (title, images) is there at once.
    void addTab(ScreenMaker make, const TabBarItem& item);
    int count() const { return int(m_tabs.size()); }
    // The screen of tab `index`, made now if it was not yet; null beyond the tabs.
    Screen* viewController(int index) const;
    // Every tab's screen, making those not made yet.
    QList<Screen*> viewControllers() const;
    QList<TabBarItem> tabBarItems() const;

    int selectedIndex() const { return m_selectedIndex; }
    // Shows tab `index`; an index that names no tab changes nothing.
    void setSelectedIndex(int index);
    // Made now if it was not yet.
    Screen* selectedViewController() const;
    // The selected tab's.
    bool focusStartingControl(Qt::FocusReason reason = Qt::TabFocusReason) override;

protected:
    QList<Screen*> childScreensForAppearance() const override;
    void showEvent(QShowEvent* event) override;
    // The content's area, under whatever the subclass lays over it.
    QStackedWidget* contentStack() const { return m_stack; }

private:
    struct Tab {
        TabBarItem item;
        ScreenMaker make;
        QPointer<Screen> screen;
    };

    void adopt(int index, Screen* screen);
    void showSelected();

    QStackedWidget* m_stack;
    // What the stack shows while the selected tab's screen is not made yet.
    QWidget* m_blank;
    // Screens are made on first ask, from const accessors too.
    mutable QList<Tab> m_tabs;
    int m_selectedIndex = 0;
};

}  // namespace vl
