#pragma once

#include "SqlColumn.h"
#include "SqlColumnIndex.h"
#include "SqlValue.h"

#include <QString>

#include <optional>

struct sqlite3_stmt;

namespace vl {

// The current row of a running statement, read by column name with the
// column's type. A NULL in a column that is never NULL, a value of another
// storage class or an unknown column name throws SqlError.
class SqlRow {
public:
    qint64 operator[](const IntColumn& column) const;
    QString operator[](const TextColumn& column) const;
    std::optional<qint64> operator[](const OptionalIntColumn& column) const;
    std::optional<QString> operator[](const OptionalTextColumn& column) const;

    // The value as stored, for rows that are read loosely: an integer or a
    // text; none for NULL and for any other storage class. An unknown column
    // still throws.
    std::optional<SqlValue> value(const char* name) const;

private:
    friend class SqlRowSequence;
    SqlRow(sqlite3_stmt* statement, const SqlColumnIndex* columns);

    // The column's index, or -1 when its value is NULL.
    int presentIndex(const char* name, int storageClass) const;
    qint64 integerAt(int index) const;
    QString textAt(int index) const;

    sqlite3_stmt* m_statement;
    const SqlColumnIndex* m_columns;
};

}  // namespace vl
