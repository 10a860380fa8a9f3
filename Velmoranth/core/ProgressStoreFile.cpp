#include "ProgressStoreFile.h"

#include "ProgressSchema.h"
#include "StoreConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QStringList companionSuffixes{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

ProgressStoreFile::Result result(ProgressStoreFile::Outcome outcome, QString message, QString damage = {},
                                 QString damagedCopy = {}) {
    return {outcome, std::move(message), std::move(damage), std::move(damagedCopy)};
}

}  // namespace

QString ProgressStoreFile::unresolvedErrorLine(const QString& underlying) {
    return QStringLiteral(
               "Unresolved error Kana.Error 9999 \"Failed to initialize the application's saved data\", "
               "{reason: \"There was an error creating or loading the application's saved data.\", "
               "underlying error: \"%1\"}")
        .arg(underlying);
}

ProgressStoreFile::Result ProgressStoreFile::open(StoreConnection& connection, const QString& path,
                                                  const QDateTime& now) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return result(Outcome::failed, QStringLiteral("cannot create the folder of %1").arg(path));
    QString message;
    Check state = check(path, message);
    if (state == Check::healthy)
        state = openForWriting(connection, path, message);
    if (state == Check::newer)
        return result(Outcome::newerFile, message);
    if (state == Check::failed)
        return result(Outcome::failed, message);
    if (state == Check::healthy)
        return result(Outcome::opened, message);

    const QString damage = message;
    connection.close();
    const QString copy = moveAside(path, now);
    if (copy.isEmpty())
        return result(Outcome::failed, QStringLiteral("cannot move the damaged store %1 aside").arg(path), damage);
    if (openForWriting(connection, path, message) != Check::healthy)
        return result(Outcome::failed, message, damage, copy);
    return result(Outcome::opened, QString(), damage, copy);
}

// Reads the file without writing to it, so a newer file is left exactly as
// it was and a damaged one is not made worse before it is moved aside.
ProgressStoreFile::Check ProgressStoreFile::check(const QString& path, QString& message) {
    if (!QFileInfo::exists(path))
        return Check::healthy;
    StoreConnection probe;
    if (!probe.open(path, StoreConnection::Mode::readOnly)) {
        message = probe.errorMessage();
        return Check::failed;
    }
    const std::optional<QString> integrity = probe.textOf(QStringLiteral("PRAGMA quick_check"));
    if (!integrity) {
        message = probe.errorMessage();
        return probe.lastErrorIsDamage() ? Check::damaged : Check::failed;
    }
    if (*integrity != QLatin1String("ok")) {
        message = *integrity;
        return Check::damaged;
    }
    const std::optional<qint64> version = probe.intOf(QStringLiteral("PRAGMA user_version"));
    if (version && *version > ProgressSchema::currentVersion()) {
        message = QStringLiteral(
                      "%1 was written by a newer version of Velmoranth (store version %2, this version reads up "
                      "to %3); it is left untouched and no progress is recorded.")
                      .arg(path)
                      .arg(*version)
                      .arg(ProgressSchema::currentVersion());
        return Check::newer;
    }
    return Check::healthy;
}

ProgressStoreFile::Check ProgressStoreFile::openForWriting(StoreConnection& connection, const QString& path,
                                                           QString& message) {
    // A full sync on every commit: an answer is on disk when recording returns.
    if (!connection.open(path) || !connection.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !connection.exec(QStringLiteral("PRAGMA synchronous = FULL"))) {
        message = connection.errorMessage();
        return connection.lastErrorIsDamage() ? Check::damaged : Check::failed;
    }
    int fileVersion = 0;
    switch (ProgressSchema::migrate(connection, &fileVersion)) {
    case ProgressSchema::Outcome::upToDate:
        return Check::healthy;
    case ProgressSchema::Outcome::upgraded:
        if (fileVersion > 0)
            message = QStringLiteral("upgraded the progress store from version %1 to %2")
                          .arg(fileVersion)
                          .arg(ProgressSchema::currentVersion());
        return Check::healthy;
    case ProgressSchema::Outcome::newerFile:
        message = QStringLiteral("the progress store was replaced by a newer version while opening");
        return Check::newer;
    case ProgressSchema::Outcome::failed:
        break;
    }
    message = connection.errorMessage();
    return connection.lastErrorIsDamage() ? Check::damaged : Check::failed;
}

QString ProgressStoreFile::moveAside(const QString& path, const QDateTime& now) {
    const QString stem = path + QStringLiteral(".damaged-") + now.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = stem;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = stem + QStringLiteral("-%1").arg(n);
    for (const QString& suffix : companionSuffixes) {
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, copy + suffix))
            return {};
    }
    return copy;
}
