#pragma once

#include "ContentRow.h"

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

// A connection to a content database file through the SQLite C API. Errors
// are thrown as std::runtime_error with SQLite's message.
class ContentDatabase {
public:
    enum class Mode { ReadOnly, Create };

    ContentDatabase(const std::filesystem::path& path, Mode mode);
    ~ContentDatabase();
    ContentDatabase(const ContentDatabase&) = delete;
    ContentDatabase& operator=(const ContentDatabase&) = delete;

    void execute(const std::string& sql);
    // Every row of a query, columns by name.
    std::vector<ContentRow> rows(const std::string& sql) const;
    // Inserts the row's values for the named columns, bound as parameters.
    void insert(const std::string& table, const std::vector<std::string>& columns, const ContentRow& row);

    sqlite3* handle() const { return m_db; }

private:
    [[noreturn]] void fail(const std::string& what) const;

    sqlite3* m_db = nullptr;
};
