#include "SqlConnection.h"

#include "SqlError.h"

#include <sqlite3.h>

#include <QHash>

namespace vl {

struct SqlConnection::StatementCache {
    struct Entry {
        sqlite3_stmt* statement = nullptr;
        std::unique_ptr<SqlColumnIndex> columns;
        bool inUse = false;
    };
    static constexpr qsizetype capacity = 64;

    ~StatementCache() {
        for (const auto& entry : entries)
            sqlite3_finalize(entry->statement);
    }
    // Entries stay where they are while the table grows: sequences point at them.
    QHash<QString, std::shared_ptr<Entry>> entries;
};

SqlConnection::SqlConnection(sqlite3* db) : m_db(db), m_statements(std::make_unique<StatementCache>()) {}
SqlConnection::SqlConnection(SqlConnection&&) noexcept = default;
SqlConnection& SqlConnection::operator=(SqlConnection&&) noexcept = default;
SqlConnection::~SqlConnection() = default;

void SqlConnection::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqlConnection SqlConnection::openReadOnly(const QString& path) {
    sqlite3* handle = nullptr;
    // A connection serves one thread at a time, so SQLite need not lock it for every call.
    const int opened =
        sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    SqlConnection connection(handle);
    // Nobody writes the file while it is read, so the shared lock is kept
    // rather than taken and the cache checked again for every statement.
    // Reading the schema now makes a file that is not a database fail here
    // rather than at the first query.
    const char* setUp = "PRAGMA locking_mode = EXCLUSIVE; PRAGMA schema_version;";
    if (opened != SQLITE_OK || sqlite3_exec(handle, setUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString reason = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString("out of memory");
        throw SqlError("cannot open " + path + ": " + reason);
    }
    return connection;
}

SqlRowSequence SqlConnection::prepare(const SqlQuery& query) const {
    const QString sql = query.sql();
    // Texts that vary with their values (a list of any length) are not worth keeping past a few.
    if (!m_statements->entries.contains(sql) && m_statements->entries.size() >= StatementCache::capacity)
        return SqlRowSequence(m_db.get(), sql, query.values());
    std::shared_ptr<StatementCache::Entry>& entry = m_statements->entries[sql];
    if (!entry) {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(m_db.get(), text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK) {
            m_statements->entries.remove(sql);
            throw SqlError("cannot prepare \"" + sql + "\": " + QString::fromUtf8(sqlite3_errmsg(m_db.get())));
        }
        entry = std::make_shared<StatementCache::Entry>();
        entry->statement = statement;
        entry->columns = std::make_unique<SqlColumnIndex>(statement);
    }
    // The same query read inside its own loop gets a statement of its own.
    if (entry->inUse)
        return SqlRowSequence(m_db.get(), sql, query.values());
    return SqlRowSequence(m_db.get(), entry->statement, entry->columns.get(), &entry->inUse, query.values());
}

qint64 SqlConnection::count(const SqlQuery& query) const {
    static constexpr IntColumn rows("rows");
    SqlRowSequence counted(m_db.get(), query.countSql(), query.values());
    return counted.next() ? counted.row()[rows] : 0;
}

}  // namespace vl
