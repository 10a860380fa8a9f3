#pragma once

#include <QCoreApplication>

// The application object for tests that run an event loop but show no
// widgets; made once per test program, on first call.
inline void ensureCoreApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}
