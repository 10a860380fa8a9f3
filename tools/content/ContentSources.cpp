/*
 * Reads one TSV file per schema table into ContentRows, then fills the two derived word columns
 * from the kana table and writes everything into a database. Each bad header or cell is recorded
 * as a problem string instead of stopping the load. load must run before write, and write relies
 * on the derived columns, which load sets only when no problem was found. Cells are parsed by the
 * ColumnSpec of their header column, so the column order inside a file is free.
 */
#include "ContentSources.h"

#include "KanaTable.h"
#include "TsvFile.h"
#include "Utf8.h"

#include <algorithm>
#include <charconv>

namespace {

// Returns the cell's value, or nullopt with problem filled in. The checks run in this order:
// emptiness (NULL if the column is nullable), then UTF-8 validity, then, for integers, a
// from_chars parse that must consume the whole cell. So "12" passes, while "12a", " 12", "+12" and
// a number outside int64 all fail.
std::optional<ContentValue> parseCell(const ColumnSpec& column, const std::string& cell, std::string& problem) {
    if (cell.empty()) {
        if (column.nullable)
            return std::monostate{};
        problem = "column \"" + column.name + "\" must not be empty";
        return std::nullopt;
    }
    if (!decodeUtf8(cell)) {
        problem = "column \"" + column.name + "\" is not valid UTF-8";
        return std::nullopt;
    }
    if (column.type == ColumnType::Text)
        return cell;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    if (error != std::errc() || end != cell.data() + cell.size()) {
        problem = "column \"" + column.name + "\" must be an integer, not \"" + cell + "\"";
        return std::nullopt;
    }
    return number;
}

std::vector<std::string> sourceColumns(const TableSpec& table) {
    std::vector<std::string> names;
    for (const ColumnSpec& column : table.columns) {
        if (!ContentSources::isDerived(table.name, column.name))
            names.push_back(column.name);
    }
    return names;
}

// Reports both the schema columns the header lacks and the header columns the schema lacks; a
// derived column in the header counts as unknown, because sourceColumns leaves it out.
void checkHeader(const TableSpec& table, const TsvFile& file, std::vector<std::string>& problems) {
    const std::vector<std::string> expected = sourceColumns(table);
    for (const std::string& name : expected) {
        if (std::find(file.header().begin(), file.header().end(), name) == file.header().end())
            problems.push_back(file.path().string() + ": the header lacks the column \"" + name + "\"");
    }
    for (const std::string& name : file.header()) {
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            problems.push_back(file.path().string() + ": unknown column \"" + name + "\"");
    }
}

}  // namespace

ContentSources::ContentSources(std::filesystem::path folder) : m_folder(std::move(folder)) {}

bool ContentSources::isDerived(const std::string& table, const std::string& column) {
    return table == "words" && (column == "kana_id" || column == "pronounce");
}

std::vector<std::string> ContentSources::load() {
    std::vector<std::string> problems;
    // Every table is read even after a problem, so one run lists all of them. Derivation needs
    // valid kana and word rows, so it runs only after a clean load.
    for (const TableSpec& table : contentSchema())
        loadTable(table, problems);
    if (problems.empty())
        deriveWordColumns();
    return problems;
}

void ContentSources::loadTable(const TableSpec& table, std::vector<std::string>& problems) {
    const TsvFile file = TsvFile::read(m_folder / (table.name + ".tsv"), problems);
    checkHeader(table, file, problems);
    // operator[] creates the table's entry even when the file has no lines.
    std::vector<ContentRow>& rows = m_rows[table.name];
    for (const TsvFile::Line& line : file.lines()) {
        ContentRow row;
        for (size_t i = 0; i < file.header().size(); ++i) {
            const ColumnSpec* column = table.column(file.header()[i]);
            // Header columns that are unknown or derived are skipped here; checkHeader has already
            // reported them.
            if (!column || isDerived(table.name, column->name))
                continue;
            std::string problem;
            if (auto value = parseCell(*column, line.fields[i], problem))
                row.set(column->name, std::move(*value));
            else
                problems.push_back(file.where(line) + ": " + problem);
        }
        rows.push_back(std::move(row));
    }
}

void ContentSources::deriveWordColumns() {
    const KanaTable kana = KanaTable::fromRows(m_rows["kana"]);
    for (ContentRow& word : m_rows["words"]) {
        const bool hasHiragana = !word.isNull("hiragana");
        // Hiragana is preferred, and katakana is used only when hiragana is NULL. A spelling that
        // is not valid UTF-8 becomes empty, which gives a NULL kana_id and a pronounce of 0. For
        // example, "きょう", with kana entries "き" and "きょ", gets the id of "きょ" and a pronounce of
        // 2.
        const auto spelling = decodeUtf8(word.textOr(hasHiragana ? "hiragana" : "katakana")).value_or(U"");
        const auto leading = kana.leadingKana(spelling, hasHiragana ? KanaScript::Hiragana : KanaScript::Katakana);
        word.set("kana_id", leading ? ContentValue(*leading) : ContentValue());
        word.set("pronounce", static_cast<std::int64_t>(KanaTable::moraCount(spelling)));
    }
}

void ContentSources::write(ContentDatabase& database) const {
    // One transaction wraps all the tables, so they are committed together. CREATE TABLE throws
    // through execute if a table already exists.
    database.execute("BEGIN");
    for (const TableSpec& table : contentSchema()) {
        database.execute(table.createStatement());
        std::vector<std::string> columns;
        for (const ColumnSpec& column : table.columns)
            columns.push_back(column.name);
        // Every schema column is inserted, the derived ones included; a column missing from a row
        // is bound as NULL.
        for (const ContentRow& row : rows(table.name))
            database.insert(table.name, columns, row);
    }
    database.execute("COMMIT");
}

const std::vector<ContentRow>& ContentSources::rows(const std::string& table) const {
    // An unknown table yields a shared empty list, without creating an entry.
    static const std::vector<ContentRow> none;
    auto found = m_rows.find(table);
    return found == m_rows.end() ? none : found->second;
}
