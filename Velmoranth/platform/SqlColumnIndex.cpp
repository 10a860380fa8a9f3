/*
 * Copies a statement's result column names once, then finds positions by name, keeping each asked
 * name pointer with its position, -1 included.
 */
#include "SqlColumnIndex.h"

#include <sqlite3.h>

namespace vl {

SqlColumnIndex::SqlColumnIndex(sqlite3_stmt* statement) {
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i)
        m_names.append(QByteArray(sqlite3_column_name(statement, i)));
}

int SqlColumnIndex::indexOf(const char* name) const {
    // Names are compared by address, so equal text at another address costs one more search and
    // one more entry.
    for (const auto& [known, index] : m_known) {
        if (known == name)
            return index;
    }
    const int index = int(m_names.indexOf(QByteArray(name)));
    m_known.emplace_back(name, index);
    return index;
}

}  // namespace vl
