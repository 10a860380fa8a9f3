#include "StoreConnection.h"

#include <sqlite3.h>

StoreConnection::~StoreConnection() {
    close();
}

bool StoreConnection::open(const QString& path, Mode mode) {
    close();
    m_openError.clear();
    const int access = mode == Mode::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int flags = access | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_timeout(m_db, 2000);
        return true;
    }
    m_openError = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
    close();
    return false;
}

void StoreConnection::close() {
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool StoreConnection::exec(const QString& sql) {
    return m_db && sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

StoreStatement StoreConnection::prepare(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    if (!m_db || sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        return StoreStatement(m_db, nullptr);
    return StoreStatement(m_db, statement);
}

std::optional<QString> StoreConnection::textOf(const QString& sql) {
    StoreStatement statement = prepare(sql);
    if (statement.step() != StoreStatement::Step::row)
        return std::nullopt;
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
    if (m_db && !sqlite3_get_autocommit(m_db))
        exec(QStringLiteral("ROLLBACK"));
}

QString StoreConnection::errorMessage() const {
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_openError;
}

bool StoreConnection::lastErrorIsDamage() const {
    if (!m_db)
        return false;
    const int code = sqlite3_errcode(m_db);
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}
