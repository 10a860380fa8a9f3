#pragma once

#include <QString>

namespace vl {

// The program's diagnostic lines: plain prints on standard output and plain
// messages to the system log. There are no levels and no log file; callers
// take a Console so tests can read what was said.
class Console {
public:
    virtual ~Console() = default;
    virtual void print(const QString& line) = 0;
    virtual void log(const QString& line) = 0;

    static Console& standard();
};

}  // namespace vl
