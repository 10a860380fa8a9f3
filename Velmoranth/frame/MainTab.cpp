#include "MainTab.h"

// The four main tabs in tab order, built once on first call; the sidebar maps its rows to tabs by
// this index.
const std::array<MainTab, 4>& MainTab::all() {
    static const std::array<MainTab, 4> tabs{{
        {"title.origin", "origin"},
        {"title.kana", "あ"},
        {"title.lookup", "magnifier"},
        {"title.study", "learning"},
    }};
    return tabs;
}
