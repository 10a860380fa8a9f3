#pragma once

#include "Console.h"

#include <QStringList>

// Keeps what the code under test printed and logged, each in its own list.
class RecordingConsole : public vl::Console {
public:
    void print(const QString& line) override { printed << line; }
    void log(const QString& line) override { logged << line; }

    QStringList printed;
    QStringList logged;
};
