#include "TabPlaceholderScreen.h"

#include "SystemColors.h"

TabPlaceholderScreen::TabPlaceholderScreen(const QString& title, QWidget* parent) : vl::Screen(parent) {
    setTitle(title);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, vl::SystemColors::systemBackground());
    setPalette(colors);
}
