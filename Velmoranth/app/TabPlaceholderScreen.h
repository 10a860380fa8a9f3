#pragma once

#include "Screen.h"

// A tab whose screen is not part of the program yet: its title over an
// empty page.
class TabPlaceholderScreen : public vl::Screen {
    Q_OBJECT
public:
    explicit TabPlaceholderScreen(const QString& title, QWidget* parent = nullptr);
};
