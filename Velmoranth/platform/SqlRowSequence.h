#pragma once

#include "SqlColumnIndex.h"
#include "SqlRow.h"
#include "SqlValue.h"

#include <QList>

#include <iterator>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace vl {

// The rows of one prepared statement, read once, front to back:
//   for (const SqlRow& row : connection.prepare(query)) ...
// Stepping errors throw SqlError. The statement is its own, or one the
// connection keeps for reuse: that one is reset, not finalized, at the end.
class SqlRowSequence {
public:
    class Iterator {
    public:
        using value_type = SqlRow;
        using difference_type = std::ptrdiff_t;

        const SqlRow& operator*() const { return m_sequence->m_row; }
        const SqlRow* operator->() const { return &m_sequence->m_row; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_sequence->m_done; }

    private:
        friend class SqlRowSequence;
        explicit Iterator(SqlRowSequence* sequence) : m_sequence(sequence) {}
        SqlRowSequence* m_sequence;
    };

    SqlRowSequence(sqlite3* db, const QString& sql, const QList<SqlValue>& values);
    // Runs a statement the connection keeps; `inUse` is set while this lives.
    SqlRowSequence(sqlite3* db, sqlite3_stmt* statement, const SqlColumnIndex* columns, bool* inUse,
                   const QList<SqlValue>& values);
    SqlRowSequence(SqlRowSequence&& other) noexcept = default;
    SqlRowSequence& operator=(SqlRowSequence&&) = delete;

    // Steps to the next row; false once the statement is done.
    bool next();
    const SqlRow& row() const { return m_row; }

    Iterator begin();
    std::default_sentinel_t end() const { return {}; }

private:
    struct Release {
        // Null: the statement is this sequence's own and is finalized.
        bool* inUse;
        void operator()(sqlite3_stmt* statement) const;
    };

    void bind(const QList<SqlValue>& values);
    [[noreturn]] void fail(const QString& what) const;

    sqlite3* m_db;
    std::unique_ptr<sqlite3_stmt, Release> m_statement;
    std::unique_ptr<SqlColumnIndex> m_ownColumns;
    SqlRow m_row;
    bool m_started = false;
    bool m_done = false;
};

}  // namespace vl
