/*
 * Provides the standard console: print writes UTF-8 lines to stdout, and log sends them through
 * Qt's info messages.
 */
#include "Console.h"

#include <QDebug>

#include <cstdio>

namespace vl {

namespace {

class StandardConsole : public Console {
public:
    void print(const QString& line) override {
        std::fputs(line.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
        // Flushing each line sends it on at once, even when stdout is a pipe.
        std::fflush(stdout);
    }
    void log(const QString& line) override { qInfo().noquote() << line; }
};

}  // namespace

Console& Console::standard() {
    static StandardConsole console;
    return console;
}

}  // namespace vl
