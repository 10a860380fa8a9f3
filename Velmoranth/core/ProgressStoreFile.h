#pragma once

#include "ProgressNotice.h"
#include "StoreConnection.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Opens the progress store file for the program: checks it, upgrades an older
// layout, refuses a newer one, moves a damaged or foreign file aside, and
// opens for reading only a store that cannot be written.
class ProgressStoreFile {
public:
    enum class Access { readWrite, readOnly, none };

    struct Result {
        Access access = Access::none;
        // What the learner is to be told; always set unless the store can be written.
        std::optional<ProgressNotice> notice;
        // Why the store cannot be written, or what was done to open it.
        QString message;
        // What was wrong with a damaged file, and where it was kept; both
        // empty when none was found.
        QString damage;
        QString damagedCopy;
    };

    // `now` names the copy of a damaged file.
    static Result open(StoreConnection& connection, const QString& path, const QDateTime& now);
    // Tries again to open for writing a store that had `access`: one that
    // could be read is not checked again.
    static Result reopen(StoreConnection& connection, const QString& path, const QDateTime& now, Access access);

    // What the learner is told when a write fails with `fault`.
    static ProgressNotice noticeFor(StoreConnection::Fault fault);
    // The line logged for a store that cannot be opened or saved.
    static QString unresolvedErrorLine(const QString& underlying);

private:
    enum class Check { healthy, damaged, newer, failed };
    struct Verdict {
        Verdict(Check check = Check::healthy, QString message = {},
                StoreConnection::Fault fault = StoreConnection::Fault::other, int version = 0)
            : check(check), message(std::move(message)), fault(fault), version(version) {}
        Check check;
        QString message;
        StoreConnection::Fault fault;
        // The file's store version, once it was read.
        int version;
    };

    static Verdict verdictOf(const StoreConnection::Error& error);
    static Verdict check(const QString& path);
    static Verdict openForWriting(StoreConnection& connection, const QString& path);
    // After `failure`: opens for reading a file that was found to hold records.
    static Result readOnlyOrNone(StoreConnection& connection, const QString& path, const Verdict& failure,
                                 bool holdsRecords);
    static QString moveAside(const QString& path, const QDateTime& now, StoreConnection::Fault& fault);
};
