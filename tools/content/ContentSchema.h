#pragma once

#include <string>
#include <vector>

// The file format of the content database "kana_official.db": its tables,
// their columns, storage classes and NULL rules. Both the build tool and the
// checks read the format from here only.
enum class ColumnType { Integer, Text };

struct ColumnSpec {
    std::string name;
    ColumnType type;
    bool nullable;
};

struct TableSpec {
    std::string name;
    std::vector<ColumnSpec> columns;

    const ColumnSpec* column(const std::string& columnName) const;
    std::string createStatement() const;
};

const std::vector<TableSpec>& contentSchema();
const TableSpec& contentTable(const std::string& tableName);
