#pragma once

#include "../app/SettingsFixture.h"
#include "Image.h"
#include "Screen.h"
#include "VLTabBarController.h"

#include <QImage>

// A tab bar controller with `count` empty tabs, titled "Tab 0", "Tab 1", ...
// and each with an image of its own, shown at 900 x 700.
inline VLTabBarController* makeTabs(int count) {
    auto* controller = new VLTabBarController;
    for (int i = 0; i < count; ++i) {
        QImage plain(8, 8, QImage::Format_ARGB32);
        plain.fill(Qt::black);
        QImage selected(8, 8, QImage::Format_ARGB32);
        selected.fill(QColor(i * 10, 0, 0));
        auto* screen = new vl::Screen;
        screen->setTitle(QString("Tab %1").arg(i));
        controller->addTab(screen, {screen->title(), vl::Image(plain), vl::Image(selected)});
    }
    controller->resize(900, 700);
    return controller;
}
