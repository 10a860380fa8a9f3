/*
 * Checks the committed base, en and tc string tables. They must hold the same keys, and none may
 * hold an empty text. Each text's printf-style placeholders must match the base text's, in the
 * same order. Each table must name its own language under localization_key. All of them must hold
 * every key the program's sources name in quotes. Keys are gathered by a regex over the Velmoranth
 * and VelmoranthDateWidget folders, plus kPlainKeys for lookups the regex cannot see.
 */
#include "ContentTestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

using Table = std::map<std::string, std::string>;

const char* const kTables[] = {"base", "en", "tc"};

// Keys looked up by the widget and by formats built at run time, which a
// search for the key families in the code does not find.
const char* const kPlainKeys[] = {"localization_key", "Velmoranth", "WordDateWidget", "WordAndDateWidget",
                                  "LearnFirst", "hello", "%@ %@"};

// nlohmann throws on malformed JSON and on a value that is not a string, so such a table fails the
// test with an exception.
Table load(const std::string& name) {
    std::ifstream in(committedResources() / "strings" / (name + ".json"));
    const nlohmann::json json = nlohmann::json::parse(in);
    Table table;
    for (const auto& [key, value] : json.items())
        table[key] = value.get<std::string>();
    return table;
}

std::vector<std::string> placeholders(const std::string& text) {
    // Matches an optional positional index such as "2$", then flags, width, precision, a length of
    // ll, l or h, and a conversion that includes @ and %. Matches are returned in order, so
    // swapped placeholders count as a difference.
    static const std::regex placeholder(R"(%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?(?:ll|l|h)?[@dDiuUxXfFeEgGcsp%])");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

// Every key of the "title.", "text.", "hint." and "hud." families written in
// quotes in the program's and the widget's sources, with the file naming it.
std::map<std::string, std::string> keysInCode() {
    // Captures only the key inside the quotes. A key assembled at run time is never matched, which
    // is why kPlainKeys exists.
    static const std::regex key(R"re("((?:title|text|hint|hud)\.[A-Za-z0-9_]+)")re");
    static const std::set<std::string> extensions = {".cpp", ".h", ".qml", ".js"};
    std::map<std::string, std::string> keys;
    for (const char* folder : {"Velmoranth", "VelmoranthDateWidget"}) {
        // A folder absent from the source tree is skipped rather than failing the scan.
        if (!std::filesystem::exists(sourceDir() / folder))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceDir() / folder)) {
            if (!entry.is_regular_file() || !extensions.count(entry.path().extension().string()))
                continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // emplace keeps the first file found for a key, and later mentions in other files are
            // ignored.
            for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it)
                keys.emplace((*it)[1], entry.path().lexically_relative(sourceDir()).string());
        }
    }
    return keys;
}

class StringTables : public testing::Test {
protected:
    Table base = load("base");
    // tables holds a copy of base, so the base entry's checks against base are always met.
    std::map<std::string, Table> tables = {{"base", base}, {"en", load("en")}, {"tc", load("tc")}};
};

TEST_F(StringTables, HoldTheSameKeys) {
    for (const auto& [name, table] : tables) {
        for (const auto& [key, text] : base)
            EXPECT_TRUE(table.count(key)) << name << ".json lacks " << key;
        for (const auto& [key, text] : table)
            EXPECT_TRUE(base.count(key)) << name << ".json has " << key << ", which base.json lacks";
    }
}

TEST_F(StringTables, HaveATextForEveryKey) {
    for (const auto& [name, table] : tables) {
        for (const auto& [key, text] : table)
            EXPECT_FALSE(text.empty()) << name << ".json: " << key;
    }
}

TEST_F(StringTables, FillTheSamePlaceholdersAsTheBaseTable) {
    for (const auto& [name, table] : tables) {
        for (const auto& [key, text] : table) {
            if (base.count(key)) {
                // Keys missing from base are skipped here because HoldTheSameKeys already reports
                // them.
                EXPECT_EQ(placeholders(text), placeholders(base.at(key))) << name << ".json: " << key;
            }
        }
    }
}

TEST_F(StringTables, NameTheirLanguageUnderLocalizationKey) {
    // operator[] inserts an empty text for a missing key, so a missing key fails the comparison
    // instead of throwing.
    EXPECT_EQ(tables["en"]["localization_key"], "en");
    EXPECT_EQ(tables["tc"]["localization_key"], "tc");
    EXPECT_NE(base["localization_key"], "en");
    EXPECT_NE(base["localization_key"], "tc");
}

TEST_F(StringTables, HoldEveryKeyTheCodeLooksUp) {
    std::map<std::string, std::string> used = keysInCode();
    // emplace does not replace a key already found in code, so the message keeps its source file.
    for (const char* key : kPlainKeys)
        used.emplace(key, "the widget");
    for (const auto& [key, where] : used) {
        for (const auto& [name, table] : tables)
            EXPECT_TRUE(table.count(key)) << name << ".json lacks " << key << ", used in " << where;
    }
}

TEST(StringTablePlaceholders, AreFoundInOrder) {
    // Four matches in order, with "%%" matched as a placeholder of its own.
    EXPECT_EQ(placeholders("%@ of %d, %.2f%%"), (std::vector<std::string>{"%@", "%d", "%.2f", "%%"}));
    EXPECT_TRUE(placeholders("no formats").empty());
}

}  // namespace
