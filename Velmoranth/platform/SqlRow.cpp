/*
 * Reads the current row's columns by name and checks SQLite's storage class against the column's
 * type. presentIndex resolves a name through the shared column index and throws on an unknown name
 * or a mismatched class. It returns -1 for NULL, and each typed operator turns that -1 into
 * nullopt or, for a column that is never NULL, into an error. value() skips the class check and
 * maps only integers and text.
 */
#include "SqlRow.h"

#include "SqlError.h"

#include <sqlite3.h>

namespace vl {

namespace {

// Names the storage classes for error messages; any code other than the four listed reads as NULL.
QString storageClassName(int storageClass) {
    switch (storageClass) {
    case SQLITE_INTEGER: return "INTEGER";
    case SQLITE_FLOAT: return "REAL";
    case SQLITE_TEXT: return "TEXT";
    case SQLITE_BLOB: return "BLOB";
    default: return "NULL";
    }
}

}  // namespace

SqlRow::SqlRow(sqlite3_stmt* statement, const SqlColumnIndex* columns) : m_statement(statement), m_columns(columns) {}

int SqlRow::presentIndex(const char* name, int storageClass) const {
    const int index = m_columns->indexOf(name);
    if (index < 0)
        throw SqlError(QString("no such column: %1").arg(name));
    // The check is made for each row, because SQLite stores a class with each value, not each
    // column: an INTEGER column can hold text in one row.
    const int stored = sqlite3_column_type(m_statement, index);
    if (stored == SQLITE_NULL)
        return -1;
    if (stored != storageClass)
        throw SqlError(QString("column %1 holds %2, expected %3")
                           .arg(name, storageClassName(stored), storageClassName(storageClass)));
    return index;
}

qint64 SqlRow::integerAt(int index) const {
    return sqlite3_column_int64(m_statement, index);
}

QString SqlRow::textAt(int index) const {
    // The text pointer is fetched before the byte count, as SQLite requires, so the count is that
    // of the UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, index));
}

std::optional<qint64> SqlRow::operator[](const OptionalIntColumn& column) const {
    const int index = presentIndex(column.name(), SQLITE_INTEGER);
    return index < 0 ? std::nullopt : std::optional(integerAt(index));
}

std::optional<QString> SqlRow::operator[](const OptionalTextColumn& column) const {
    const int index = presentIndex(column.name(), SQLITE_TEXT);
    return index < 0 ? std::nullopt : std::optional(textAt(index));
}

std::optional<SqlValue> SqlRow::value(const char* name) const {
    const int index = m_columns->indexOf(name);
    if (index < 0)
        throw SqlError(QString("no such column: %1").arg(name));
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_INTEGER: return SqlValue(integerAt(index));
    case SQLITE_TEXT: return SqlValue(textAt(index));
    // REAL, BLOB and NULL all come back as none.
    default: return std::nullopt;
    }
}

qint64 SqlRow::operator[](const IntColumn& column) const {
    const int index = presentIndex(column.name(), SQLITE_INTEGER);
    if (index < 0)
        throw SqlError(QString("column %1 is NULL").arg(column.name()));
    return integerAt(index);
}

QString SqlRow::operator[](const TextColumn& column) const {
    const int index = presentIndex(column.name(), SQLITE_TEXT);
    if (index < 0)
        throw SqlError(QString("column %1 is NULL").arg(column.name()));
    return textAt(index);
}

}  // namespace vl
