#pragma once

class QMainWindow;

// The menu bar: the program's own menu and the File, View and Window menus.
// There are no Edit, Format, Services, Toolbar or Help menus.
class MainMenu {
public:
    static void build(QMainWindow& window);
};
