#pragma once

#include <QByteArrayList>

#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace vl {

// Finds a result column of a statement by name. Column names are constants of
// our code, so each is matched by text once and by its address afterwards.
class SqlColumnIndex {
public:
    explicit SqlColumnIndex(sqlite3_stmt* statement);

    // The column's position, or -1 when the result has no such column.
    int indexOf(const char* name) const;

private:
    QByteArrayList m_names;
    mutable std::vector<std::pair<const char*, int>> m_known;
};

}  // namespace vl
