#pragma once

#include <QDateTime>
#include <QString>

class StoreConnection;

// Opens the progress store file for the program: checks it, upgrades an older
// layout, refuses a newer one and moves a damaged file aside.
class ProgressStoreFile {
public:
    enum class Outcome { opened, newerFile, failed };

    struct Result {
        Outcome outcome = Outcome::failed;
        // Why the store could not be opened, or what was done to open it.
        QString message;
        // What was wrong with a damaged file, and where it was kept; both
        // empty when none was found.
        QString damage;
        QString damagedCopy;
    };

    // `now` names the copy of a damaged file.
    static Result open(StoreConnection& connection, const QString& path, const QDateTime& now);

    // The line logged for a store that cannot be opened or saved.
    static QString unresolvedErrorLine(const QString& underlying);

private:
    enum class Check { healthy, damaged, newer, failed };
    static Check check(const QString& path, QString& message);
    static Check openForWriting(StoreConnection& connection, const QString& path, QString& message);
    static QString moveAside(const QString& path, const QDateTime& now);
};
