#pragma once

#include "Console.h"

// Benchmarks measure the work, not the diagnostic lines it prints.
class SilentConsole : public vl::Console {
public:
    void print(const QString&) override {}
    void log(const QString&) override {}
};
