#pragma once

#include <QString>
#include <QStringList>

class StoreConnection;

// The layout of the progress store and the steps that bring an older file up
// to it. The file's `user_version` is the number of steps applied.
class ProgressSchema {
public:
    enum class Outcome { upToDate, upgraded, newerFile, failed };

    // Each entry is one step, applied in order and never changed once shipped.
    static const QStringList& migrations();
    static int currentVersion();

    // Applies the missing steps in one transaction; a file written by a newer
    // program is left as it is.
    static Outcome migrate(StoreConnection& connection, int* fileVersion = nullptr);
    // Applies only the first `version` steps: how tests make an older file.
    static bool migrateTo(StoreConnection& connection, int version);
};
