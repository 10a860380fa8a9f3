/*
 * Tests ContentChecks and ContentSources against the committed content. ContentWithAFault builds
 * the real sources into a scratch database. Each PlantedFault case then runs one SQL statement to
 * plant a fault and expects the chosen check to report a problem containing a given phrase.
 * Another test writes string tables and an article under a scratch resources folder and expects
 * script slips reported with file and line. BrokenSource copies the source folder and appends bad
 * rows to words.tsv, expecting load to name the file, line and column.
 */
#include "ContentChecks.h"
#include "ContentDatabase.h"
#include "ContentSources.h"
#include "ContentTestPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// Matches by substring, so an expectation names a telling phrase rather than the whole message.
bool mentions(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(), [&](const auto& p) { return p.find(text) != std::string::npos; });
}

// A folder of its own for each test, as ctest runs tests side by side.
std::filesystem::path scratchFolder() {
    // A parameterized test's name holds a slash before its parameter name; replacing it keeps the
    // name a single path component.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    // The process id and test name together keep runs of the same binary and of different tests
    // from sharing a folder.
    return std::filesystem::temp_directory_path() / ("velmoranth-content-" + std::to_string(getpid()) + "-" + test);
}

// The real sources built into a scratch file, so that one broken row can be
// planted in otherwise sound content.
class ContentWithAFault : public testing::Test {
protected:
    // A database left under the same path is removed first, so Create writes into a fresh file. If
    // the sources report any problem the assertion stops the fixture and the test body does not
    // run.
    void SetUp() override {
        std::filesystem::create_directories(m_folder);
        std::filesystem::remove(m_path);
        ContentSources sources(sourceDir() / "content");
        ASSERT_TRUE(sources.load().empty());
        ContentDatabase database(m_path, ContentDatabase::Mode::Create);
        sources.write(database);
    }

    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Reopens the database built in SetUp, runs the planting SQL, then calls the chosen check
    // through a pointer to a const member, on a ContentChecks that reads the committed resources.
    std::vector<std::string> problemsAfter(const std::string& sql, std::vector<std::string> (ContentChecks::*check)() const) {
        ContentDatabase database(m_path, ContentDatabase::Mode::Create);
        database.execute(sql);
        return (ContentChecks(database, committedResources()).*check)();
    }

    // m_path is built from m_folder, so m_folder must stay declared first; members initialize in
    // declaration order.
    std::filesystem::path m_folder = scratchFolder();
    std::filesystem::path m_path = m_folder / "kana_official.db";
};

// check points at the ContentChecks member to run, and reported is the phrase one of its problems
// must contain.
struct Fault {
    const char* name;
    const char* sql;
    std::vector<std::string> (ContentChecks::*check)() const;
    const char* reported;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// Joins the scratch-database fixture with one Fault per instance.
class PlantedFault : public ContentWithAFault, public testing::WithParamInterface<Fault> {};

TEST_P(PlantedFault, IsReported) {
    const Fault& fault = GetParam();
    const std::vector<std::string> problems = problemsAfter(fault.sql, fault.check);
    // On failure, prints the planting SQL and how many problems came back.
    EXPECT_TRUE(mentions(problems, fault.reported)) << fault.sql << " gave " << problems.size() << " problem(s)";
}

// Each case plants one fault in otherwise sound content. The case name becomes the test name, and
// reported need only be part of one message.
INSTANTIATE_TEST_SUITE_P(
    Content, PlantedFault,
    testing::Values(
        Fault{"ColumnRenamed", "ALTER TABLE words RENAME COLUMN pinyin TO pin_yin", &ContentChecks::schema,
              "words.pinyin is missing"},
        Fault{"EmptyMeaning", "UPDATE words SET meaning = '' WHERE id = 3", &ContentChecks::texts, "words id 3: meaning"},
        Fault{"KanaPositionTaken", "UPDATE kana SET section = 'k' WHERE id = 1", &ContentChecks::kana, "are taken"},
        Fault{"VoicedKanaWithOtherOrigin", "UPDATE kana SET katakana_origin = '阿' WHERE romaji = 'ga'", &ContentChecks::kana,
              "origins must be those"},
        Fault{"YaLastBasicKana", "DELETE FROM kana WHERE type = 'kana' AND id > (SELECT id FROM kana WHERE romaji = 'ya')",
              &ContentChecks::kana, "\"ya\" must be a basic kana"},
        Fault{"KanaOutsideTheTable", "UPDATE words SET katakana = 'ヴァイオリン', romaji = 'vaiorin' WHERE katakana = 'アニメ'",
              &ContentChecks::words, "which the kana table lacks"},
        Fault{"RomajiNotSpellingTheWord", "UPDATE words SET romaji = 'anima' WHERE katakana = 'アニメ'", &ContentChecks::words,
              "does not spell"},
        Fault{"SameSpellingTwice", "UPDATE words SET hiragana = 'あめ', romaji = 'ame' WHERE hiragana = 'あき'",
              &ContentChecks::words, "another word is spelled あめ"},
        Fault{"WordUnderAnotherKana", "UPDATE words SET kana_id = (SELECT id FROM kana WHERE romaji = 'ka') WHERE hiragana = 'あめ'",
              &ContentChecks::words, "kana_id must be the kana the word begins with"},
        Fault{"SceneWithoutName", "UPDATE words SET has_scene = 1 WHERE hiragana = 'あめ'", &ContentChecks::words,
              "has_scene and scene_name"},
        Fault{"SignificanceInOneLanguage", "UPDATE words SET significance_en = NULL WHERE hiragana = 'あめ'", &ContentChecks::words,
              "needs all of its languages"},
        Fault{"TooFewNumbers", "DELETE FROM number WHERE id > 30", &ContentChecks::numbers, "at least 34 needed"},
        Fault{"NumbersOutOfTierOrder", "UPDATE number SET number = 5000 WHERE number = 7", &ContentChecks::numbers,
              "numbers must grow"},
        Fault{"WeekdayNotAsFormatted", "UPDATE calender SET kanji = '月曜' WHERE kanji = '月曜日'", &ContentChecks::calendar,
              "the weekday 月曜日 must have exactly one row"},
        Fault{"DaysOutOfOrder", "UPDATE calender SET kanji = '三日' WHERE kanji = '二日'", &ContentChecks::calendar,
              "day 2 is out of order"},
        Fault{"MonthWithoutTraditionalName",
              "UPDATE calender SET traditional_name = NULL, traditional_name_hiragana = NULL, traditional_name_romaji = NULL "
              "WHERE kanji = '三月'",
              &ContentChecks::calendar, "needs its traditional name"},
        Fault{"ArticleWithoutPages", "UPDATE history SET html_name = 'history_unwritten' WHERE id = 1", &ContentChecks::history,
              "the page history_unwritten.html is missing"},
        Fault{"ArticleWithoutIcon", "UPDATE history SET icon = 'history/unpainted' WHERE id = 1", &ContentChecks::history,
              "the icon image"},
        Fault{"SimplifiedInTraditionalRow", "UPDATE words SET meaning_tc = '这个早晨' WHERE id = 3", &ContentChecks::scripts,
              "words id 3: meaning_tc: 这 is Simplified; Traditional text writes 這"},
        Fault{"TraditionalInSimplifiedRow", "UPDATE history SET short_desc = '說明' WHERE id = 1", &ContentChecks::scripts,
              "history id 1: short_desc: 說 is Traditional; Simplified text writes 说"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// Strings and articles are Chinese text too: a slip there is reported with its file and line.
TEST_F(ContentWithAFault, ReportsTheOtherScriptInStringsAndArticles) {
    // The resources folder lives in the scratch folder, so only the three files written here are
    // read. The expectation is exact, so the database built in SetUp must add no script problems
    // of its own.
    const std::filesystem::path resources = m_folder / "resources";
    std::filesystem::create_directories(resources / "strings");
    std::filesystem::create_directories(resources / "articles");
    std::ofstream(resources / "strings" / "base.json") << "{\n  \"title.day\": \"日\",\n  \"hint.x\": \"說明\"\n}\n";
    std::ofstream(resources / "strings" / "tc.json") << "{\n  \"hint.x\": \"这些\"\n}\n";
    std::ofstream(resources / "articles" / "history_manyogana_tc.html") << "<p>萬葉假名</p>\n<p>汉字</p>\n";
    ContentDatabase database(m_path, ContentDatabase::Mode::Create);
    const std::vector<std::string> problems = ContentChecks(database, resources).scripts();
    EXPECT_EQ(problems, (std::vector<std::string>{"strings/base.json:3: 說 is Traditional; Simplified text writes 说",
                                                  "strings/tc.json:2: 这 is Simplified; Traditional text writes 這",
                                                  "articles/history_manyogana_tc.html:2: 汉 is Simplified; Traditional text writes 漢"}));
}

// Works on a copy of the content source folder, so rows can be appended without touching the
// committed files.
class BrokenSource : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder);
        // overwrite_existing lets the copy replace files left from an earlier run in the same
        // folder.
        std::filesystem::copy(sourceDir() / "content", m_folder,
                              std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Appends a line to the words source and returns its line number.
    int appendToWords(const std::string& line) {
        std::ifstream in(m_folder / "words.tsv");
        const auto lines = std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
        std::ofstream(m_folder / "words.tsv", std::ios::app) << line << "\n";
        return static_cast<int>(lines) + 1;
    }

    std::filesystem::path m_folder = scratchFolder();
};

TEST_F(BrokenSource, NamesTheFileAndLineOfAnEmptyRequiredCell) {
    // Fourteen tab-separated fields with the sixth, the meaning column, left empty.
    const int line = appendToWords("900\t\tいか\t\tika\t\tsquid\t魷魚\t\t\t\t\t0\t");
    const std::vector<std::string> problems = ContentSources(m_folder).load();
    EXPECT_TRUE(mentions(problems, "words.tsv:" + std::to_string(line) + ": column \"meaning\" must not be empty"));
}

TEST_F(BrokenSource, RefusesTextWhereANumberBelongs) {
    // The first field, the id column, holds text instead of a number.
    appendToWords("nine\t\tいか\t\tika\t乌贼\tsquid\t魷魚\t\t\t\t\t0\t");
    EXPECT_TRUE(mentions(ContentSources(m_folder).load(), "column \"id\" must be an integer, not \"nine\""));
}

TEST_F(BrokenSource, RefusesARowWithMissingFields) {
    // Only three fields, against the fourteen of the header.
    appendToWords("901\t\tいか");
    EXPECT_TRUE(mentions(ContentSources(m_folder).load(), "3 fields, the header has 14"));
}

}  // namespace
