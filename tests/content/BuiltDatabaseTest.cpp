/*
 * Opens the built kana_official.db read-only and runs every ContentChecks rule against it, with
 * the committed resources, as its own parameterised test. It then checks the row counts the
 * readers depend on, the stored weekday names, a hiragana word for each basic kana, and that the
 * widget's copy matches byte for byte. Each rule is passed as a member-function pointer paired
 * with a name, so a failing rule appears under that name with all its problems listed.
 */
#include "ContentChecks.h"
#include "ContentDatabase.h"
#include "ContentTestPaths.h"
#include "WeekdayNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>

namespace {

// Each problem goes on its own indented line, and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& problems) {
    return std::accumulate(problems.begin(), problems.end(), std::string(),
                           [](std::string all, const std::string& p) { return all + "\n  " + p; });
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The file is read as raw bytes, and a missing or unreadable file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BuiltDatabase : public testing::Test {
protected:
    static std::filesystem::path path() { return builtResources() / "kana_official.db"; }

    ContentDatabase database{path(), ContentDatabase::Mode::ReadOnly};
    ContentChecks checks{database, committedResources()};

    std::int64_t count(const std::string& sql) const {
        // Queries must alias their count as n; a null n gives -1, which fails every lower bound.
        return database.rows(sql).front().integer("n").value_or(-1);
    }
};

using Check = std::vector<std::string> (ContentChecks::*)() const;

struct NamedCheck {
    const char* name;
    Check check;
};

void PrintTo(const NamedCheck& check, std::ostream* out) {
    *out << check.name;
}

class BuiltDatabaseCheck : public BuiltDatabase, public testing::WithParamInterface<NamedCheck> {};

TEST_P(BuiltDatabaseCheck, HoldsOnTheBuiltFile) {
    // The rule chosen by the parameter is called through its member pointer on this fixture's
    // checks.
    const std::vector<std::string> problems = (checks.*GetParam().check)();
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRule, BuiltDatabaseCheck,
    testing::Values(NamedCheck{"schema", &ContentChecks::schema}, NamedCheck{"texts", &ContentChecks::texts},
                    NamedCheck{"kana", &ContentChecks::kana}, NamedCheck{"words", &ContentChecks::words},
                    NamedCheck{"numbers", &ContentChecks::numbers}, NamedCheck{"calendar", &ContentChecks::calendar},
                    NamedCheck{"history", &ContentChecks::history}, NamedCheck{"scripts", &ContentChecks::scripts}),
    [](const testing::TestParamInfo<NamedCheck>& info) { return std::string(info.param.name); });

TEST_F(BuiltDatabase, HoldsTheContentTheReadersCountOn) {
    struct Count {
        const char* sql;
        std::int64_t least;
        std::int64_t most;
    };
    // Where least equals most the count must be exact, and INT64_MAX leaves it open above.
    const Count counts[] = {
        {"SELECT count(*) AS n FROM kana", 104, 104},
        {"SELECT count(*) AS n FROM kana WHERE type = 'kana'", 46, 46},
        {"SELECT count(*) AS n FROM kana WHERE type = 'diacritic'", 25, 25},
        {"SELECT count(*) AS n FROM kana WHERE type = 'digraph'", 33, 33},
        // A random batch skips up to 69 rows and then reads ten.
        {"SELECT count(*) AS n FROM words WHERE hiragana IS NOT NULL", 90, INT64_MAX},
        {"SELECT count(*) AS n FROM words WHERE katakana IS NOT NULL", 90, INT64_MAX},
        {"SELECT count(*) AS n FROM number", 34, INT64_MAX},
        {"SELECT count(DISTINCT number) AS n FROM number", 34, INT64_MAX},
        {"SELECT count(*) AS n FROM calender WHERE type = 0", 31, 31},
        {"SELECT count(*) AS n FROM calender WHERE type = 1", 12, 12},
        {"SELECT count(*) AS n FROM calender WHERE type = 2", 7, 7},
        {"SELECT count(*) AS n FROM history", 6, INT64_MAX},
    };
    // EXPECT rather than ASSERT, so one failing count still lets the others report.
    for (const Count& expected : counts) {
        const std::int64_t n = count(expected.sql);
        EXPECT_GE(n, expected.least) << expected.sql;
        EXPECT_LE(n, expected.most) << expected.sql;
    }
}

TEST_F(BuiltDatabase, NamesEveryWeekdayAsTheJapaneseDateFormatterDoes) {
    // The first name must be 日曜日, so the list starts there.
    const std::vector<std::string> names = weekdayNames("ja_JP");
    ASSERT_EQ(names.front(), "日曜日");
    std::vector<std::string> stored;
    for (const ContentRow& row : database.rows("SELECT kanji FROM calender WHERE type = 2 ORDER BY id"))
        stored.push_back(row.textOr("kanji"));
    std::vector<std::string> expected = names;
    // Both lists are sorted before comparing, so id order does not matter, but every name and any
    // duplicate does.
    std::sort(stored.begin(), stored.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored, expected);
}

TEST_F(BuiltDatabase, GivesEveryBasicKanaButWoAndNAHiraganaWord) {
    // No Japanese word begins with を or ん.
    const auto missing = database.rows(
        "SELECT k.hiragana FROM kana k WHERE k.type = 'kana' AND k.romaji NOT IN ('wo', 'n') AND NOT EXISTS "
        "(SELECT 1 FROM words w WHERE w.kana_id = k.id AND w.hiragana IS NOT NULL)");
    EXPECT_TRUE(missing.empty()) << missing.size() << " basic kana without a hiragana word";
}

TEST_F(BuiltDatabase, TheWidgetCarriesTheSameFile) {
    const std::filesystem::path widgetCopy =
        builtResources().parent_path() / "VelmoranthDateWidget" / "resources" / "kana_official.db";
    ASSERT_TRUE(std::filesystem::exists(widgetCopy));
    EXPECT_EQ(fileBytes(widgetCopy), fileBytes(path()));
}

}  // namespace
