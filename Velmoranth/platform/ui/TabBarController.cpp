#include "TabBarController.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace vl {

TabBarController::Appearance& TabBarController::appearance() {
    static Appearance shared;
    return shared;
}

TabBarController::TabBarController(QWidget* parent) : Screen(parent), m_stack(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
}

void TabBarController::addTab(Screen* screen, const TabBarItem& item) {
    addChildScreen(screen);
    m_stack->addWidget(screen);
    m_items.append(item);
    m_stack->setCurrentIndex(m_selectedIndex);
}

QList<Screen*> TabBarController::viewControllers() const {
    QList<Screen*> screens;
    for (int i = 0; i < m_stack->count(); ++i)
        screens << static_cast<Screen*>(m_stack->widget(i));
    return screens;
}

Screen* TabBarController::selectedViewController() const {
    return static_cast<Screen*>(m_stack->widget(m_selectedIndex));
}

void TabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= m_stack->count() || index == m_selectedIndex)
        return;
    Screen* from = selectedViewController();
    Screen* to = static_cast<Screen*>(m_stack->widget(index));
    const bool onScreen = isOnScreen();
    if (onScreen) {
        from->beginAppearanceTransition(false, false);
        to->beginAppearanceTransition(true, false);
    }
    m_selectedIndex = index;
    m_stack->setCurrentIndex(index);
    if (onScreen) {
        from->endAppearanceTransition();
        to->endAppearanceTransition();
    }
}

QList<Screen*> TabBarController::childScreensForAppearance() const {
    if (Screen* selected = selectedViewController())
        return {selected};
    return {};
}

}  // namespace vl
