#include "SqlConnection.h"

#include "SqlError.h"

#include <sqlite3.h>

namespace vl {

void SqlConnection::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqlConnection SqlConnection::openReadOnly(const QString& path) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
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
    return SqlRowSequence(m_db.get(), query.sql(), query.values());
}

qint64 SqlConnection::count(const SqlQuery& query) const {
    static constexpr IntColumn rows("rows");
    SqlRowSequence counted(m_db.get(), query.countSql(), query.values());
    return counted.next() ? counted.row()[rows] : 0;
}

}  // namespace vl
