#pragma once

#include "Screen.h"
#include "TabBarItem.h"

#include <QColor>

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

    // Adds a tab at the end; the controller owns the screen.
    void addTab(Screen* screen, const TabBarItem& item);
    QList<Screen*> viewControllers() const;
    QList<TabBarItem> tabBarItems() const { return m_items; }

    int selectedIndex() const { return m_selectedIndex; }
    // Shows tab `index`; an index that names no tab changes nothing.
    void setSelectedIndex(int index);
    Screen* selectedViewController() const;

protected:
    QList<Screen*> childScreensForAppearance() const override;
    // The content's area, under whatever the subclass lays over it.
    QStackedWidget* contentStack() const { return m_stack; }

private:
    QStackedWidget* m_stack;
    QList<TabBarItem> m_items;
    int m_selectedIndex = 0;
};

}  // namespace vl
