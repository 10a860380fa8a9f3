/*
 * Keeps each tab as its item, an optional maker and its screen once made, and shows the selected
 * tab's screen in a stacked widget, or a blank page while that screen does not exist. Screens are
 * made on first ask: viewController() runs the maker and hands the result to adopt(), which
 * parents the screen, sizes it, stacks it and shows the selection again. A change of tab is
 * wrapped in appearance transitions only while the controller is on screen.
 */
#include "TabBarController.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace vl {

TabBarController::Appearance& TabBarController::appearance() {
    static Appearance shared;
    return shared;
}

TabBarController::TabBarController(QWidget* parent)
    : Screen(parent), m_stack(new QStackedWidget(this)), m_blank(new QWidget(m_stack)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    m_stack->addWidget(m_blank);
}

void TabBarController::addTab(Screen* screen, const TabBarItem& item) {
    // The tab must be in the list before adopt(), which finds it at count() - 1.
    m_tabs.append({item, {}, {}});
    adopt(count() - 1, screen);
}

void TabBarController::addTab(ScreenMaker make, const TabBarItem& item) {
    m_tabs.append({item, std::move(make), {}});
}

QList<TabBarItem> TabBarController::tabBarItems() const {
    QList<TabBarItem> items;
    for (const Tab& tab : m_tabs)
        items << tab.item;
    return items;
}

Screen* TabBarController::viewController(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    Tab& tab = m_tabs[index];
    if (!tab.screen && tab.make)
        const_cast<TabBarController*>(this)->adopt(index, std::exchange(tab.make, nullptr)());
    return tab.screen;
}

QList<Screen*> TabBarController::viewControllers() const {
    QList<Screen*> screens;
    for (int i = 0; i < count(); ++i) {
        if (Screen* screen = viewController(i))
            screens << screen;
    }
    return screens;
}

Screen* TabBarController::selectedViewController() const {
    return viewController(m_selectedIndex);
}

bool TabBarController::focusStartingControl(Qt::FocusReason reason) {
    Screen* selected = selectedViewController();
    return selected && selected->focusStartingControl(reason);
}

void TabBarController::adopt(int index, Screen* screen) {
    if (!screen)
        return;
    m_tabs[index].screen = screen;
    addChildScreen(screen);
    // Takes the stack's current size at once rather than waiting for the stack to resize it.
    screen->resize(m_stack->size());
    m_stack->addWidget(screen);
    // A screen made for the selected tab replaces the blank page straight away.
    showSelected();
}

void TabBarController::showSelected() {
    // value() gives an empty Tab for an index past the list, so a controller with no tabs shows
    // the blank page.
    Screen* selected = m_tabs.value(m_selectedIndex).screen;
    m_stack->setCurrentWidget(selected ? static_cast<QWidget*>(selected) : m_blank);
}

void TabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= count() || index == m_selectedIndex)
        return;
    const bool onScreen = isOnScreen();
    // A tab that is not on screen is made when it shows, not before.
    Screen* from = m_tabs[m_selectedIndex].screen;
    // Off screen the target is not made here; showEvent() makes it when the controller appears.
    Screen* to = onScreen ? viewController(index) : m_tabs[index].screen.data();
    // Both transitions begin before the switch and end after it, so each screen sees the whole
    // change.
    if (onScreen) {
        if (from)
            from->beginAppearanceTransition(false, false);
        if (to)
            to->beginAppearanceTransition(true, false);
    }
    m_selectedIndex = index;
    showSelected();
    if (onScreen) {
        if (from)
            from->endAppearanceTransition();
        if (to)
            to->endAppearanceTransition();
    }
}

// Only the selected tab's screen takes part in appearance; the others hear nothing.
QList<Screen*> TabBarController::childScreensForAppearance() const {
    if (Screen* selected = selectedViewController())
        return {selected};
    return {};
}

void TabBarController::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Called for its effect: it makes the selected screen if a maker is waiting, and adopt()
    // stacks it.
    selectedViewController();
}

}  // namespace vl
