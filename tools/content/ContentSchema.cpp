/*
 * Declares the content tables in code and turns them into SQL. makeSchema lists each table with
 * its columns, storage classes and NULL rules. contentSchema builds that list once and hands it
 * out by reference, while contentTable and TableSpec::column look up a table or a column by name.
 * The order of the list is the order in which the sources are loaded and the tables are created
 * and filled.
 */
#include "ContentSchema.h"

#include <stdexcept>

namespace {

// Columns are NOT NULL unless kNullable is passed.
ColumnSpec integer(std::string name, bool nullable = false) {
    return {std::move(name), ColumnType::Integer, nullable};
}

ColumnSpec text(std::string name, bool nullable = false) {
    return {std::move(name), ColumnType::Text, nullable};
}

constexpr bool kNullable = true;

std::vector<TableSpec> makeSchema() {
    return {
        {"kana",
         {integer("id"), text("romaji"), text("hiragana"), text("katakana"), text("hiragana_origin"),
          text("katakana_origin"), text("row"), text("section"), text("type"), text("alter_romaji", kNullable)}},
        {"history",
         {integer("id"), text("html_name"), text("name"), text("name_en"), text("name_tc"), text("icon"),
          text("short_desc"), text("short_desc_en"), text("short_desc_tc"), text("history_time"),
          text("history_time_en"), text("history_time_tc")}},
        {"words",
         {integer("id"), text("kanji", kNullable), text("hiragana", kNullable), text("katakana", kNullable),
          text("romaji"), integer("pronounce"), text("meaning"), integer("has_scene"),
          text("significance", kNullable), text("scene_name", kNullable), integer("kana_id", kNullable),
          text("meaning_en"), text("significance_en", kNullable), text("meaning_tc"),
          text("significance_tc", kNullable), text("pinyin", kNullable)}},
        {"number", {integer("id"), integer("number"), text("hiragana"), text("romaji")}},
        {"calender",
         {integer("id"), integer("type"), text("romaji"), text("kanji"), text("hiragana"),
          text("traditional_name", kNullable), text("traditional_name_romaji", kNullable),
          text("traditional_name_hiragana", kNullable), text("significance", kNullable),
          text("significance_en", kNullable), text("kanji_en"), text("significance_tc", kNullable)}},
    };
}

}  // namespace

// Searches linearly and returns the first column with that name, or nullptr when the table has
// none.
const ColumnSpec* TableSpec::column(const std::string& columnName) const {
    for (const ColumnSpec& spec : columns) {
        if (spec.name == columnName)
            return &spec;
    }
    return nullptr;
}

std::string TableSpec::createStatement() const {
    std::string sql = "CREATE TABLE \"" + name + "\" (";
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnSpec& spec = columns[i];
        sql += (i ? ", \"" : "\"") + spec.name + "\" ";
        sql += spec.type == ColumnType::Integer ? "INTEGER" : "TEXT";
        // Any column named "id" becomes the primary key. For example, the "number" table gives
        // CREATE TABLE "number" ("id" INTEGER PRIMARY KEY NOT NULL, "number" INTEGER NOT NULL,
        // "hiragana" TEXT NOT NULL, "romaji" TEXT NOT NULL).
        if (spec.name == "id")
            sql += " PRIMARY KEY";
        if (!spec.nullable)
            sql += " NOT NULL";
    }
    return sql + ")";
}

const std::vector<TableSpec>& contentSchema() {
    // The list is built on the first call only; since C++11 the initialization of a function-local
    // static is thread-safe.
    static const std::vector<TableSpec> schema = makeSchema();
    return schema;
}

const TableSpec& contentTable(const std::string& tableName) {
    for (const TableSpec& table : contentSchema()) {
        if (table.name == tableName)
            return table;
    }
    // An unknown name throws std::out_of_range instead of returning a placeholder table.
    throw std::out_of_range("no content table " + tableName);
}
