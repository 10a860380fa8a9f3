/*
 * Opens the progress store file for the program, deciding between writing, reading only, or no
 * access, plus a notice for the learner. open makes the folder and refuses a directory. It then
 * runs check, which only reads the file, and only after that openForWriting, which switches to
 * write-ahead logging and migrates. A damaged file is renamed aside together with its -wal and
 * -shm files, and a fresh store is started at the path. When writing fails on a file that holds
 * records, readOnlyOrNone tries to open it for reading.
 */
#include "ProgressStoreFile.h"

#include "ProgressSchema.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

using Fault = StoreConnection::Fault;

// The database followed by its log files. They are moved together so that no log of the damaged
// file is left beside the new store.
const QStringList companionSuffixes{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

// QFile::encodeName gives the byte form of the path that the file system expects.
std::filesystem::path systemPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

ProgressStoreFile::Result result(ProgressStoreFile::Access access, std::optional<ProgressNotice> notice,
                                 QString message = {}, QString damage = {}) {
    // damagedCopy starts empty; only the move-aside path in open fills it.
    return {access, notice, std::move(message), std::move(damage), QString()};
}

// Something is at the path: a dangling symbolic link counts.
bool isPresent(const QFileInfo& info) {
    // QFileInfo::exists follows links, so without isSymLink a link to nothing would look like no
    // file and would be written over.
    return info.exists() || info.isSymLink();
}

}  // namespace

QString ProgressStoreFile::unresolvedErrorLine(const QString& underlying) {
    return QStringLiteral(
               "Unresolved error Kana.Error 9999 \"Failed to initialize the application's saved data\", "
               "{reason: \"There was an error creating or loading the application's saved data.\", "
               "underlying error: \"%1\"}")
        .arg(underlying);
}

// Damage and other faults have no notice of their own and are both reported as an unusable file.
ProgressNotice ProgressStoreFile::noticeFor(Fault fault) {
    switch (fault) {
    case Fault::full: return ProgressNotice::diskFull;
    case Fault::readOnly: return ProgressNotice::readOnly;
    case Fault::damage:
    case Fault::other: break;
    }
    return ProgressNotice::unusable;
}

ProgressStoreFile::Result ProgressStoreFile::open(StoreConnection& connection, const QString& path,
                                                  const QDateTime& now) {
    // Closed first so that a failed open below never leaves the connection on an earlier file.
    connection.close();
    std::error_code made;
    // The error_code form does not throw, and a folder that already exists is not an error.
    std::filesystem::create_directories(systemPath(QFileInfo(path).absolutePath()), made);
    if (made)
        return result(Access::none, noticeFor(StoreConnection::faultOfSystemError(made.value())),
                QStringLiteral("cannot make the folder of %1: %2").arg(path, QString::fromStdString(made.message())));
    const QFileInfo info(path);
    // A folder may hold anything of the learner's: it is not moved.
    if (info.isDir())
        return result(Access::none, ProgressNotice::unusable,
                      QStringLiteral("%1 is a folder, not a progress store; it is left as it is").arg(path));
    // Anything at the path that is neither a folder nor a regular file, such as a dangling link,
    // is treated as damaged without being read, and so is moved aside.
    const Verdict checked = isPresent(info) && !info.isFile()
                                ? Verdict{Check::damaged, QStringLiteral("%1 is not a regular file").arg(path)}
                                : check(path);
    // checked is kept apart from verdict because its version decides below whether a failed file
    // is worth reading.
    Verdict verdict = checked;
    if (verdict.check == Check::healthy)
        verdict = openForWriting(connection, path);
    switch (verdict.check) {
    case Check::healthy: return result(Access::readWrite, std::nullopt, verdict.message);
    case Check::newer: return result(Access::none, ProgressNotice::newerFile, verdict.message);
    // A version above 0 means check found at least the tables step applied, so reading the file
    // can give records.
    case Check::failed: return readOnlyOrNone(connection, path, verdict, checked.version > 0);
    case Check::damaged: break;
    }

    // Changed only when a rename fails.
    Fault moveFault = Fault::other;
    const QString copy = moveAside(path, now, moveFault);
    // An empty name means a rename failed, and no new store is made over the path.
    if (copy.isEmpty())
        return result(Access::none, noticeFor(moveFault),
                      QStringLiteral("cannot move the damaged store %1 aside").arg(path), verdict.message);
    // The path is now free, so this makes and migrates a new file.
    const Verdict fresh = openForWriting(connection, path);
    Result opened = fresh.check == Check::healthy ? result(Access::readWrite, ProgressNotice::damagedKeptAside)
                                                  : readOnlyOrNone(connection, path, fresh, false);
    // The damage message and the copy's name are reported even when the new store could not be
    // opened.
    opened.damage = verdict.message;
    opened.damagedCopy = copy;
    return opened;
}

// From read-only access only writing is tried again, without a new check. Any other access goes
// through the full open.
ProgressStoreFile::Result ProgressStoreFile::reopen(StoreConnection& connection, const QString& path,
                                                    const QDateTime& now, Access access) {
    if (access != Access::readOnly)
        return open(connection, path, now);
    const Verdict verdict = openForWriting(connection, path);
    if (verdict.check == Check::healthy)
        return result(Access::readWrite, std::nullopt, verdict.message);
    return readOnlyOrNone(connection, path, verdict, true);
}

ProgressStoreFile::Result ProgressStoreFile::readOnlyOrNone(StoreConnection& connection, const QString& path,
                                                            const Verdict& failure, bool holdsRecords) {
    Result opened = result(Access::none, noticeFor(failure.fault), failure.message);
    // When the read-only open is not attempted or fails, the connection is closed, so Access::none
    // never leaves a file open.
    if (holdsRecords && connection.open(path, StoreConnection::Mode::readOnly))
        opened.access = Access::readOnly;
    else
        connection.close();
    return opened;
}

// A failure that says the file is not a sound database makes it damaged.
ProgressStoreFile::Verdict ProgressStoreFile::verdictOf(const StoreConnection::Error& error) {
    return {error.fault == Fault::damage ? Check::damaged : Check::failed, error.message, error.fault};
}

// Reads the file without writing to it, so a newer file is left exactly as
// it was and a damaged one is not made worse before it is moved aside.
ProgressStoreFile::Verdict ProgressStoreFile::check(const QString& path) {
    // A missing file gives the empty verdict, the same one openForWriting gives for an up-to-date
    // store, so open goes on to create it.
    if (!QFileInfo::exists(path))
        return {};
    // One read transaction: what is read belongs together even while
    // another program is making the store.
    StoreConnection probe;
    if (!probe.open(path, StoreConnection::Mode::readOnly) || !probe.exec(QStringLiteral("BEGIN")))
        return verdictOf(probe.lastError());
    const std::optional<QString> integrity = probe.textOf(QStringLiteral("PRAGMA quick_check"));
    if (!integrity)
        return verdictOf(probe.lastError());
    // Any answer from quick_check other than "ok" becomes the damage message.
    if (*integrity != QLatin1String("ok"))
        return {Check::damaged, *integrity};
    const std::optional<qint64> version = probe.intOf(QStringLiteral("PRAGMA user_version"));
    if (!version)
        return verdictOf(probe.lastError());
    if (*version > ProgressSchema::currentVersion())
        return {Check::newer,
                QStringLiteral("%1 was written by a newer version of Velmoranth (store version %2, this version reads "
                               "up to %3); it is left untouched and no progress is recorded.")
                    .arg(path)
                    .arg(*version)
                    .arg(ProgressSchema::currentVersion())};
    // A negative user_version is treated as damage, so the file is moved aside instead of
    // migrated.
    if (*version < 0)
        return {Check::damaged, QStringLiteral("store version %1 is not one Velmoranth writes").arg(*version)};
    QString difference;
    if (!ProgressSchema::readDifference(probe, int(*version), difference))
        return verdictOf(probe.lastError());
    if (!difference.isEmpty())
        return {Check::damaged, QStringLiteral("not a Velmoranth progress store: %1").arg(difference)};
    // The version is carried back for open's read-only fallback.
    return {Check::healthy, QString(), Fault::other, int(*version)};
}

ProgressStoreFile::Verdict ProgressStoreFile::openForWriting(StoreConnection& connection, const QString& path) {
    if (!connection.open(path))
        return verdictOf(connection.lastError());
    // The connection may open on a file it cannot write. That case is reported as readOnly, so
    // readOnlyOrNone can still offer reading.
    if (connection.isReadOnly()) {
        connection.close();
        return {Check::failed, QStringLiteral("%1 cannot be written").arg(path), Fault::readOnly};
    }
    // A full sync on every commit: an answer is on disk when recording returns.
    if (!connection.useWriteAheadLog() ||
        !connection.exec(QStringLiteral("PRAGMA synchronous = FULL"))) {
        const Verdict failed = verdictOf(connection.lastError());
        connection.close();
        return failed;
    }
    // Migrates only after the log and sync settings are in place.
    const ProgressSchema::Migration migration = ProgressSchema::migrate(connection);
    switch (migration.outcome) {
    case ProgressSchema::Outcome::upToDate: return {};
    case ProgressSchema::Outcome::upgraded:
        // A file migrated from version 0 was just created; a brand-new store gets no upgrade
        // message.
        if (migration.fileVersion == 0)
            return {};
        return {Check::healthy, QStringLiteral("upgraded the progress store from version %1 to %2")
                                    .arg(migration.fileVersion)
                                    .arg(ProgressSchema::currentVersion())};
    // Another program wrote a newer store between check and this migration.
    case ProgressSchema::Outcome::newerFile:
        connection.close();
        return {Check::newer, QStringLiteral("the progress store was replaced by a newer version while opening")};
    case ProgressSchema::Outcome::failed: break;
    }
    connection.close();
    return verdictOf(migration.error);
}

QString ProgressStoreFile::moveAside(const QString& path, const QDateTime& now, Fault& fault) {
    // The name is the path, ".damaged-" and the UTC time as yyyyMMdd-HHmmss. When that name is
    // taken, -2, then -3 and so on is appended.
    const QString stem = path + QStringLiteral(".damaged-") + now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = stem;
    // Only the main name is tested for a clash; each companion file takes the same stem with its
    // own suffix.
    for (int n = 2; isPresent(QFileInfo(copy)); ++n)
        copy = stem + QStringLiteral("-%1").arg(n);
    for (const QString& suffix : companionSuffixes) {
        if (!isPresent(QFileInfo(path + suffix)))
            continue;
        std::error_code moved;
        // Missing companion files are skipped above. The first failed rename stops the loop, and
        // its fault is returned to the caller.
        std::filesystem::rename(systemPath(path + suffix), systemPath(copy + suffix), moved);
        if (moved) {
            fault = StoreConnection::faultOfSystemError(moved.value());
            return {};
        }
    }
    return copy;
}
