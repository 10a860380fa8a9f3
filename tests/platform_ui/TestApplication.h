#pragma once

#include <QApplication>

// The one application object of the test binary, made on first use.
inline void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "platform_ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
