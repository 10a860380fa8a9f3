/*
 * Owns one prepared SQLite statement and finalizes it on destruction or when it is replaced by a
 * move. Each bind() records any failure instead of returning it, so a chain of binds can be
 * checked once: step() then refuses to run. run() is step() for statements that give no rows. The
 * column readers read the row that the last step() produced.
 */
#include "StoreStatement.h"

#include <sqlite3.h>

#include <utility>

// Takes over the statement and leaves the source empty, so only one object ever finalizes it.
StoreStatement::StoreStatement(StoreStatement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)),
      m_statement(std::exchange(other.m_statement, nullptr)),
      m_bindFailed(other.m_bindFailed) {}

StoreStatement& StoreStatement::operator=(StoreStatement&& other) noexcept {
    if (this != &other) {
        // Finalizes the statement held so far before taking the other one; SQLite accepts a null
        // statement here.
        sqlite3_finalize(m_statement);
        m_db = std::exchange(other.m_db, nullptr);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_bindFailed = other.m_bindFailed;
    }
    return *this;
}

StoreStatement::~StoreStatement() {
    sqlite3_finalize(m_statement);
}

// Latches failure: a later successful bind does not clear it.
void StoreStatement::bindResult(int result) {
    if (result != SQLITE_OK)
        m_bindFailed = true;
}

StoreStatement& StoreStatement::bind(int index, qint64 value) {
    bindResult(sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

StoreStatement& StoreStatement::bind(int index, double value) {
    bindResult(sqlite3_bind_double(m_statement, index, value));
    return *this;
}

StoreStatement& StoreStatement::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the UTF-8 buffer dies
    // when this method returns.
    bindResult(sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
    return *this;
}

StoreStatement& StoreStatement::bind(int index, const std::optional<qint64>& value) {
    if (value)
        return bind(index, *value);
    bindResult(sqlite3_bind_null(m_statement, index));
    return *this;
}

StoreStatement& StoreStatement::bind(int index, const std::optional<QString>& value) {
    if (value)
        return bind(index, *value);
    bindResult(sqlite3_bind_null(m_statement, index));
    return *this;
}

StoreStatement::Step StoreStatement::step() {
    // A statement that was never prepared, or that has a failed bind, is not executed at all.
    if (!m_statement || m_bindFailed)
        return Step::error;
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return Step::row;
    case SQLITE_DONE:
        return Step::done;
    default:
        return Step::error;
    }
}

bool StoreStatement::run() {
    return step() == Step::done;
}

qint64 StoreStatement::intColumn(int column) const {
    // SQLite reads a NULL column as 0 here; use optionalIntColumn() when NULL must be told apart.
    return sqlite3_column_int64(m_statement, column);
}

double StoreStatement::doubleColumn(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::optional<qint64> StoreStatement::optionalIntColumn(int column) const {
    if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return std::nullopt;
    return intColumn(column);
}

std::optional<QString> StoreStatement::optionalTextColumn(int column) const {
    if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // Takes the length from SQLite rather than stopping at the first zero byte; it is read after
    // the text, so it counts the UTF-8 form.
    return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
}

QString StoreStatement::errorMessage() const {
    // A failed bind is reported first, because SQLite's own message would describe some other
    // call.
    if (m_bindFailed)
        return QStringLiteral("a parameter could not be bound");
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("no statement");
}
