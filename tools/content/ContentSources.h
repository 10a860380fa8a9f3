#pragma once

#include "ContentDatabase.h"
#include "ContentRow.h"
#include "ContentSchema.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The human-readable sources of the content database: one "<table>.tsv" per
// table. Cells are read by the column types of the schema; an empty cell is
// NULL. The words' "kana_id" and "pronounce" are not written by hand: they
// are worked out from each word's kana spelling.
class ContentSources {
public:
    explicit ContentSources(std::filesystem::path folder);

    // Reads every source; returns the problems found, each with file and line.
    std::vector<std::string> load();
    // Creates the tables of the schema in an empty database and fills them.
    void write(ContentDatabase& database) const;

    const std::vector<ContentRow>& rows(const std::string& table) const;

    static bool isDerived(const std::string& table, const std::string& column);

private:
    void loadTable(const TableSpec& table, std::vector<std::string>& problems);
    void deriveWordColumns();

    std::filesystem::path m_folder;
    std::map<std::string, std::vector<ContentRow>> m_rows;
};
