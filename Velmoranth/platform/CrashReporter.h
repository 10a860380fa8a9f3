#pragma once

#include <QString>

namespace vl {

// Writes a short report (signal, backtrace, version) to the user's state
// folder when the program dies of a fatal signal, then lets it die. It is
// configured once, at launch, from the resource "CrashReporter.json".
class CrashReporter {
public:
    struct Settings {
        bool enabled = true;
        int maxFrames = 64;
    };

    // Reads the configuration resource and installs the handlers; only the
    // first call does anything. A missing or damaged resource is reported and
    // the defaults are used, since a crash report is worth more than none.
    static void configure();
    static void configure(const Settings& settings);

    // The settings in the JSON file at `path`; `problem` says what was wrong
    // when the defaults had to stand in for some or all of them.
    static Settings readSettings(const QString& path, QString* problem);

    // $XDG_STATE_HOME/velmoranth (~/.local/state/velmoranth by default).
    static QString reportFolder();
};

}  // namespace vl
