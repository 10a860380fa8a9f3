// Stores COUNT integers, one change (and so one write) at a time, under the
// keys PREFIX0, PREFIX1, ... of the settings suite in FILE.

#include "SettingsSuite.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: settings_writer FILE PREFIX COUNT\n");
        return 2;
    }
    vl::SettingsSuite suite(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int n = 0; n < count; ++n)
        suite.setInt(prefix + QString::number(n), n);
    return suite.flush() ? 0 : 1;
}
