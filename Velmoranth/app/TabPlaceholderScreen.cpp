/*
 * Builds an empty titled screen on the system background colour.
 */
#include "TabPlaceholderScreen.h"

#include "SystemColors.h"

TabPlaceholderScreen::TabPlaceholderScreen(const QString& title, QWidget* parent) : vl::Screen(parent) {
    setTitle(title);
    setBackgroundColor(vl::SystemColors::systemBackground());
}
