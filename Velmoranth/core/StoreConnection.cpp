/*
 * Wraps one SQLite connection to the progress store file and turns its failures into a message and
 * a Fault. open() goes through openFile(), which resets the stored open error, sets the busy
 * timeout and extended result codes, and closes the handle again on failure. While a handle is
 * open, errors are read live from SQLite; once it is closed, lastError() falls back to the stored
 * open error. Statements come from prepare(), and transactions are framed by begin(), commit() and
 * rollback().
 */
#include "StoreConnection.h"

#include <QUrl>

#include <sqlite3.h>

#include <cerrno>

namespace {

// How long a statement waits for another program's lock on the file.
constexpr int busyTimeoutMs = 2000;
// The pause between attempts in useWriteAheadLog(), which counts up to busyTimeoutMs in these
// steps.
constexpr int busyPollMs = 10;

// Only the low byte, the primary result code, chooses the case. A failure to open or an
// input/output error says nothing by itself, so the system error number decides it; for example,
// ENOSPC behind an I/O error reads as full.
StoreConnection::Fault faultOf(int code, int systemError) {
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return StoreConnection::Fault::damage;
    case SQLITE_FULL: return StoreConnection::Fault::full;
    case SQLITE_READONLY: return StoreConnection::Fault::readOnly;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: break;
    default: return StoreConnection::Fault::other;
    }
    return StoreConnection::faultOfSystemError(systemError);
}

// Builds a URI that keeps '/' and percent-encodes the rest, so a path such as "/a b/K.sqlite"
// becomes "file:/a%20b/K.sqlite?immutable=1".
QByteArray immutableUri(const QString& path) {
    return "file:" + QUrl::toPercentEncoding(path, "/") + "?immutable=1";
}

}  // namespace

StoreConnection::~StoreConnection() {
    close();
}

bool StoreConnection::open(const QString& path, Mode mode) {
    // Read-write also creates the file when it is absent. The connection is opened without
    // SQLite's own mutex, so it must only be used by one thread at a time.
    const int access = mode == Mode::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (!openFile(path.toUtf8(), access | SQLITE_OPEN_NOMUTEX))
        return false;
    // A store closed cleanly in a folder that cannot be written cannot be read
    // the usual way, which needs a shared-memory file beside it; the file
    // alone then holds every committed answer. Read so, it is not locked, so
    // this is only for a file that cannot be opened otherwise, never for one
    // that is busy.
    if (mode == Mode::readOnly && !intOf(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        // intOf() gives none only when the query failed, not when it counts 0, so an empty but
        // readable file does not fall back to immutable reading.
        const int code = sqlite3_extended_errcode(m_db) & 0xff;
        if (code == SQLITE_CANTOPEN || code == SQLITE_READONLY)
            return openFile(immutableUri(path), access | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI);
    }
    return true;
}

bool StoreConnection::openFile(const QByteArray& name, int flags) {
    // Closing first lets a second open replace the handle without leaving the old one open.
    close();
    m_openError.clear();
    m_openFault = Fault::other;
    if (sqlite3_open_v2(name.constData(), &m_db, flags, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_timeout(m_db, busyTimeoutMs);
        return true;
    }
    // SQLite can return a handle even when opening fails, and that handle carries the message; a
    // null handle is reported as out of memory.
    m_openError = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
    m_openFault = m_db ? faultOf(sqlite3_extended_errcode(m_db), sqlite3_system_errno(m_db)) : Fault::other;
    close();
    return false;
}

void StoreConnection::close() {
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool StoreConnection::isReadOnly() const {
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

bool StoreConnection::exec(const QString& sql) {
    return m_db && sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool StoreConnection::useWriteAheadLog() {
    // Retries every 10 ms for as long as a lock is waited for: waited runs 0, 10, …, 2000, which
    // gives 201 tries before giving up.
    for (int waited = 0;; waited += busyPollMs) {
        if (exec(QStringLiteral("PRAGMA journal_mode = WAL")))
            return true;
        if (!m_db || (sqlite3_extended_errcode(m_db) & 0xff) != SQLITE_BUSY || waited >= busyTimeoutMs)
            return false;
        sqlite3_sleep(busyPollMs);
    }
}

StoreStatement StoreConnection::prepare(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    // A failed prepare still returns a statement that knows the database, so its step() reports an
    // error and its errorMessage() shows SQLite's reason.
    if (!m_db || sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        return StoreStatement(m_db, nullptr);
    return StoreStatement(m_db, statement);
}

std::optional<QString> StoreConnection::textOf(const QString& sql) {
    StoreStatement statement = prepare(sql);
    if (statement.step() != StoreStatement::Step::row)
        return std::nullopt;
    // A NULL first column reads as an empty string; none means that no row came back or the query
    // failed.
    return statement.optionalTextColumn(0).value_or(QString());
}

std::optional<qint64> StoreConnection::intOf(const QString& sql) {
    StoreStatement statement = prepare(sql);
    if (statement.step() != StoreStatement::Step::row)
        return std::nullopt;
    return statement.intColumn(0);
}

qint64 StoreConnection::lastInsertID() const {
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool StoreConnection::begin() {
    return exec(QStringLiteral("BEGIN IMMEDIATE"));
}

bool StoreConnection::commit() {
    return exec(QStringLiteral("COMMIT"));
}

void StoreConnection::rollback() {
    // Rolls back only while a transaction is open, so calling this after a failed BEGIN or after a
    // commit does nothing.
    if (m_db && !sqlite3_get_autocommit(m_db))
        exec(QStringLiteral("ROLLBACK"));
}

QString StoreConnection::errorMessage() const {
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_openError;
}

StoreConnection::Fault StoreConnection::faultOfSystemError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return Fault::full;
    case EROFS:
    case EACCES:
    case EPERM: return Fault::readOnly;
    default: return Fault::other;
    }
}

StoreConnection::Error StoreConnection::lastError() const {
    // With no handle, the error is the one stored by the last failed open.
    if (!m_db)
        return {m_openError, m_openFault};
    return {errorMessage(), faultOf(sqlite3_extended_errcode(m_db), sqlite3_system_errno(m_db))};
}
