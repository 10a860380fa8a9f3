#pragma once

#include "SqlQuery.h"
#include "SqlRowSequence.h"

#include <QList>
#include <QString>

#include <memory>
#include <type_traits>

struct sqlite3;

namespace vl {

// A connection to an SQLite file. Failures throw SqlError with SQLite's message.
// Statements are prepared once per text and kept for the connection's life.
class SqlConnection {
public:
    // Opens an existing file for reading only; nothing is created or written.
    static SqlConnection openReadOnly(const QString& path);
    SqlConnection(SqlConnection&&) noexcept;
    SqlConnection& operator=(SqlConnection&&) noexcept;
    ~SqlConnection();

    SqlRowSequence prepare(const SqlQuery& query) const;
    // How many rows the query gives, its limit included.
    qint64 count(const SqlQuery& query) const;

    // Every row of the query, each turned into a value by `convert`.
    template <typename Convert>
    auto fetch(const SqlQuery& query, Convert convert) const {
        QList<std::invoke_result_t<Convert, const SqlRow&>> result;
        for (const SqlRow& row : prepare(query))
            result.append(convert(row));
        return result;
    }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    struct StatementCache;

    explicit SqlConnection(sqlite3* db);

    std::unique_ptr<sqlite3, Closer> m_db;
    // Declared after the handle, so its statements are finalized before it closes.
    std::unique_ptr<StatementCache> m_statements;
};

}  // namespace vl
