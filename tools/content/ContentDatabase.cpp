/*
 * Wraps one SQLite connection for the content tools. The constructor opens the file, rows runs a
 * query and turns each result row into a ContentRow keyed by column name, and insert binds a
 * ContentRow's values as the parameters of a generated INSERT. Every failure goes through fail,
 * which throws std::runtime_error carrying SQLite's message, so callers never see error codes.
 * Prepared statements are held in a unique_ptr that finalizes them, so a throw in the middle of a
 * query or insert does not leave the statement open.
 */
#include "ContentDatabase.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Maps SQLite storage classes to ContentValue: NULL and INTEGER map directly, and every other
// class (text, and also real and blob) goes through sqlite3_column_text, which SQLite converts to
// text. The text is read before sqlite3_column_bytes so that the byte count matches the converted
// text.
ContentValue columnValue(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
        return std::monostate{};
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, index));
    default:
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                           static_cast<size_t>(sqlite3_column_bytes(statement, index)));
    }
}

}  // namespace

ContentDatabase::ContentDatabase(const std::filesystem::path& path, Mode mode) {
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLite can hand back a handle even when opening fails, so fail can still read its message;
    // only a null handle is reported as out of memory.
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
        fail("cannot open " + path.string());
}

ContentDatabase::~ContentDatabase() {
    sqlite3_close(m_db);
}

void ContentDatabase::fail(const std::string& what) const {
    throw std::runtime_error(what + ": " + (m_db ? sqlite3_errmsg(m_db) : "out of memory"));
}

void ContentDatabase::execute(const std::string& sql) {
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sql);
}

std::vector<ContentRow> ContentDatabase::rows(const std::string& sql) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        fail(sql);
    Statement statement(raw);
    std::vector<ContentRow> result;
    int step;
    // Any step result other than SQLITE_ROW ends the loop, and anything but SQLITE_DONE is thrown
    // below, so a partly read query never returns rows.
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        ContentRow row;
        for (int i = 0; i < sqlite3_column_count(raw); ++i)
            row.set(sqlite3_column_name(raw, i), columnValue(raw, i));
        result.push_back(std::move(row));
    }
    if (step != SQLITE_DONE)
        fail(sql);
    return result;
}

void ContentDatabase::insert(const std::string& table, const std::vector<std::string>& columns,
                             const ContentRow& row) {
    std::string names;
    std::string marks;
    for (const std::string& column : columns) {
        // Quotes each name and adds one "?" per column; for example, columns id and romaji give
        // ("id", "romaji") and (?, ?).
        names += (names.empty() ? "\"" : ", \"") + column + "\"";
        marks += marks.empty() ? "?" : ", ?";
    }
    const std::string sql = "INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        fail(sql);
    Statement statement(raw);
    for (size_t i = 0; i < columns.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        // Parameter indices are 1-based. A column the row lacks reads as NULL and is bound as
        // NULL. SQLITE_TRANSIENT makes SQLite copy the text before the call returns.
        const ContentValue& value = row.value(columns[i]);
        if (const auto* number = std::get_if<std::int64_t>(&value))
            sqlite3_bind_int64(raw, index, *number);
        else if (const auto* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(raw, index, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(raw, index);
    }
    if (sqlite3_step(raw) != SQLITE_DONE)
        fail(sql + " for " + row.label(table));
}
