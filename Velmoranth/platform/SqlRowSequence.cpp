/*
 * Runs one SQLite statement and offers its rows as a range that is read once. The first
 * constructor prepares and owns a statement and its column index; the second borrows a statement
 * the connection caches and marks it in use. Release finalizes an owned statement, or resets and
 * unbinds a borrowed one and clears its flag. next() steps until SQLITE_DONE, and m_row always
 * reads the statement's current row.
 */
#include "SqlRowSequence.h"

#include "SqlError.h"

#include <sqlite3.h>

namespace vl {

SqlRowSequence::SqlRowSequence(sqlite3* db, const QString& sql, const QList<SqlValue>& values)
    : m_db(db), m_statement(nullptr, Release{nullptr}), m_row(nullptr, nullptr) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &statement, nullptr);
    // The handle is stored before the result is checked, so a statement returned alongside an
    // error is still finalized by Release when fail() throws.
    m_statement.reset(statement);
    if (prepared != SQLITE_OK)
        fail("cannot prepare \"" + sql + "\"");
    bind(values);
    // m_row keeps a raw pointer to this index; the unique_ptr keeps its address stable when the
    // sequence is moved.
    m_ownColumns = std::make_unique<SqlColumnIndex>(statement);
    m_row = SqlRow(statement, m_ownColumns.get());
}

SqlRowSequence::SqlRowSequence(sqlite3* db, sqlite3_stmt* statement, const SqlColumnIndex* columns, bool* inUse,
                               const QList<SqlValue>& values)
    : m_db(db), m_statement(statement, Release{inUse}), m_row(statement, columns) {
    *inUse = true;
    bind(values);
}

void SqlRowSequence::Release::operator()(sqlite3_stmt* statement) const {
    if (!inUse) {
        sqlite3_finalize(statement);
        return;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    *inUse = false;
}

void SqlRowSequence::bind(const QList<SqlValue>& values) {
    // SQLite numbers parameters from 1, so value i goes to i + 1. SQLITE_TRANSIENT makes SQLite
    // copy the text, since the QByteArray is gone at the end of the branch.
    for (int i = 0; i < values.size(); ++i) {
        int result;
        if (const auto* number = std::get_if<qint64>(&values[i])) {
            result = sqlite3_bind_int64(m_statement.get(), i + 1, *number);
        } else {
            const QByteArray text = std::get<QString>(values[i]).toUtf8();
            result = sqlite3_bind_text(m_statement.get(), i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (result != SQLITE_OK)
            fail("cannot bind parameter " + QString::number(i + 1));
    }
}

void SqlRowSequence::fail(const QString& what) const {
    throw SqlError(what + ": " + QString::fromUtf8(sqlite3_errmsg(m_db)));
}

bool SqlRowSequence::next() {
    // After the end or an error, stepping stops here instead of calling sqlite3_step again.
    if (m_done)
        return false;
    m_started = true;
    const int result = sqlite3_step(m_statement.get());
    if (result == SQLITE_ROW)
        return true;
    m_done = true;
    if (result != SQLITE_DONE)
        fail("cannot read rows");
    return false;
}

SqlRowSequence::Iterator SqlRowSequence::begin() {
    // Only the first begin() steps, so a second loop over the same sequence goes on from the
    // current row instead of starting over.
    if (!m_started)
        next();
    return Iterator(this);
}

SqlRowSequence::Iterator& SqlRowSequence::Iterator::operator++() {
    m_sequence->next();
    return *this;
}

}  // namespace vl
