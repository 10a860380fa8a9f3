#pragma once

#include "StoreConnection.h"

#include <QString>
#include <QStringList>

// The layout of the progress store and the steps that bring an older file up
// to it. The file's `user_version` is the number of steps applied.
class ProgressSchema {
public:
    enum class Outcome { upToDate, upgraded, newerFile, failed };
    struct Migration {
        Outcome outcome = Outcome::failed;
        int fileVersion = 0;
        // Why it failed.
        StoreConnection::Error error;
    };

    // Each entry is one step, applied in order and never changed once shipped.
    static const QStringList& migrations();
    static int currentVersion();

    // Applies the missing steps in one transaction; a file written by a newer
    // program is left as it is.
    static Migration migrate(StoreConnection& connection);
    // Applies only the first `version` steps: how tests make an older file.
    static bool migrateTo(StoreConnection& connection, int version);

    // Compares the file's tables and indexes with those the first `version`
    // steps make: `difference` names the first one missing, foreign or short
    // of a column, and is empty when the file holds that layout. False when
    // the file could not be read.
    static bool readDifference(StoreConnection& file, int version, QString& difference);
};
