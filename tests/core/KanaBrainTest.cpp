/*
 * Checks KanaBrain, which reads kana, words, history, numbers and the calendar from an SQL content
 * database and stops the program when the content cannot be read. Most tests use a database built
 * from the schema and small content fixtures. They also use a FixedRandom whose drawn value and
 * requested bounds the tests inspect, and a RecordingConsole that captures printed lines. Word
 * queries are checked with and without random selection, the chart grid is checked for its blank
 * padding cells, death tests check the fatal messages, and the shared instance is checked to be
 * built once and to be replaceable in tests.
 */
#include "CoreTestDoubles.h"
#include "FixtureDatabase.h"
#include "KanaBrain.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QStringList smallContent{"content_schema.sql", "content_small.sql"};

QStringList romajiOf(const QList<KanaData>& kanas) {
    QStringList result;
    for (const KanaData& kana : kanas)
        result << kana.romaji;
    return result;
}

QList<int> idsOf(const QList<KanaWord>& words) {
    QList<int> result;
    for (const KanaWord& word : words)
        result << word.id;
    return result;
}

// Inclusive at both ends, so range(5, 24) holds 20 ids.
QList<int> range(int first, int last) {
    QList<int> result;
    for (int i = first; i <= last; ++i)
        result << i;
    return result;
}

class KanaBrainTest : public ::testing::Test {
protected:
    FixtureDatabase fixture = FixtureDatabase::fromFixtures(smallContent);
    FixedRandom random;
    RecordingConsole console;
    // Declared after fixture, random and console, which it takes, so those are constructed first.
    KanaBrain brain{fixture.path(), random, console};
};

TEST_F(KanaBrainTest, CreationLoadsKanaAndCalendarInIdOrder) {
    // Creation prints exactly one line.
    EXPECT_EQ(console.printed, QStringList{"init Brain"});
    // There are 18 kana in id order. The last one, "vu", is in none of the three type lists below,
    // which hold 14, 2 and 1 kana.
    ASSERT_EQ(brain.allKanaData().size(), 18);
    EXPECT_EQ(brain.allKanaData().first().romaji, "a");
    EXPECT_EQ(brain.allKanaData().last().romaji, "vu");

    const KanaDataByType& byType = brain.natureDataByType();
    EXPECT_EQ(romajiOf(byType.origin),
              QStringList({"a", "i", "u", "e", "o", "ka", "ki", "shi", "ya", "yu", "yo", "wa", "wo", "n"}));
    EXPECT_EQ(romajiOf(byType.diacritic), QStringList({"ga", "gi"}));
    EXPECT_EQ(romajiOf(byType.digraph), QStringList({"kya"}));

    QList<int> calenderIds;
    for (const CalenderData& day : brain.calenderData())
        calenderIds << day.id;
    EXPECT_EQ(calenderIds, QList<int>({1, 2, 32, 33, 44}));

    brain.fetchAllKanaData();
    brain.kanaUIDataByType();
    // Later fetches print nothing more.
    EXPECT_EQ(console.printed.size(), 1) << "only creation says so";
}

TEST_F(KanaBrainTest, RowsBecomeValuesWithAbsentFieldsForNull) {
    // Index 7 is the eighth kana, and its index field is 8.
    const KanaData shi = brain.allKanaData()[7];
    EXPECT_EQ(shi.index, 8);
    EXPECT_EQ(shi.hiragana, "し");
    EXPECT_EQ(shi.katakanaOrigin, "之");
    EXPECT_EQ(shi.row, "i");
    EXPECT_EQ(shi.section, "s");
    EXPECT_EQ(shi.alter_romaji, QString("si"));
    // A NULL column becomes std::nullopt.
    EXPECT_EQ(brain.allKanaData()[0].alter_romaji, std::nullopt);

    const QList<KanaWord> words = brain.fetchAllWords({1, 2, 3, 4});
    ASSERT_EQ(words.size(), 4);
    const KanaWord& love = words[0];
    EXPECT_EQ(love.kanji, QString("愛"));
    EXPECT_EQ(love.katakana, std::nullopt);
    EXPECT_EQ(love.pronounce, 1);
    EXPECT_EQ(love.significanceTC, QString("常用"));
    EXPECT_EQ(love.kanaID, 1);
    EXPECT_FALSE(love.hasScene);
    // Any non-zero has_scene counts as having a scene, so 1 and 2 behave alike.
    EXPECT_TRUE(words[1].hasScene) << "has_scene 1";
    EXPECT_EQ(words[2].kanaID, std::nullopt);
    EXPECT_TRUE(words[3].hasScene) << "has_scene 2";
    EXPECT_EQ(words[3].sceneName, QString("camera"));

    const QList<HistoryData> history = brain.fetchHistoryData();
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].historyId, 1);
    EXPECT_EQ(history[0].htmlName, "hiragana");
    EXPECT_EQ(history[0].shortDesc_EN, "Where hiragana came from");
    EXPECT_EQ(history[1].historyTime_TC, "平安時代");

    const QList<NumberData> numbers = brain.fetchNumberData();
    ASSERT_EQ(numbers.size(), 3);
    EXPECT_EQ(numbers[2].id, 21);
    EXPECT_EQ(numbers[2].number, 20);
    EXPECT_EQ(numbers[2].romaji, "ni juu");

    // The third calendar row in id order is id 32.
    const CalenderData january = brain.fetchCalenderData()[2];
    EXPECT_EQ(january.type, CalenderData::month);
    EXPECT_EQ(january.traditional_name_hiragana, QString("むつき"));
    EXPECT_EQ(january.significance, std::nullopt);
    EXPECT_EQ(january.kanji_en, "January");
}

TEST_F(KanaBrainTest, WordsOfOneKanaExistInTheAskedKind) {
    struct Case {
        int kanaID;
        LangKind kind;
        QList<int> expected;
    };
    // For kana 1, the romaji and english kinds match word 1 and all of 5 to 24, hiragana matches
    // word 1 and the even ones, and the remaining kinds match word 1 alone. An unknown kana
    // matches nothing.
    const QList<int> evenFiller{6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
    const Case cases[] = {
        {1, LangKind::romaji, QList<int>{1} + range(5, 24)},
        {1, LangKind::english, QList<int>{1} + range(5, 24)},
        {1, LangKind::hiragana, QList<int>{1} + evenFiller},
        {1, LangKind::chinese, {1}},
        {1, LangKind::pinyin, {1}},
        {1, LangKind::phonetic_symbol, {1}},
        {1, LangKind::source, {1}},
        {6, LangKind::katakana, {4}},
        {6, LangKind::hiragana, {}},
        {2, LangKind::hiragana, {2}},
        {99, LangKind::romaji, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsOf(brain.fetchWords(c.kanaID, false, c.kind)), c.expected)
            << "kana " << c.kanaID << ", kind " << c.kind.rawValue();
    // With random off, fetchWords never draws.
    EXPECT_THAT(random.bounds, IsEmpty()) << "no draw without random";
}

TEST_F(KanaBrainTest, RandomWordsAreTenFromAWindowWithinTheMatchingWords) {
    struct Case {
        std::uint64_t skip;
        LangKind kind;
        QList<int> expected;
        // How many windows of ten the matching words offer.
        std::uint64_t windows;
    };
    const QList<int> oddFiller{5, 7, 9, 11, 13, 15, 17, 19, 21, 23};
    // The draw's bound is the number of windows of ten. Here that is matches minus nine, and at
    // least one: 24 romaji matches give 24 - 10 + 1 = 15, 11 katakana matches (word 4 and ten odd
    // fillers) give 2, and 2 chinese matches give 1 and return both. The drawn value is how many
    // matches to skip, so skip 3 gives words 4 to 13.
    const Case cases[] = {
        {0, LangKind::romaji, range(1, 10), 15},
        {0, LangKind::english, range(1, 10), 15},
        {3, LangKind::romaji, range(4, 13), 15},
        {14, LangKind::romaji, range(15, 24), 15},
        {0, LangKind::katakana, QList<int>{4} + oddFiller.first(9), 2},
        {1, LangKind::katakana, oddFiller, 2},
        {0, LangKind::chinese, {1, 3}, 1},
    };
    for (const Case& c : cases) {
        // FixedRandom returns this value as the skip, and clearing bounds makes each case see only
        // its own draw.
        random.value = c.skip;
        random.bounds.clear();
        EXPECT_EQ(idsOf(brain.fetchWords(6, true, c.kind)), c.expected)
            << "skip " << c.skip << ", kind " << c.kind.rawValue();
        EXPECT_EQ(random.bounds, QList<std::uint64_t>{c.windows}) << "one draw per call";
    }
}

TEST(KanaBrainWindowTest, ALargeTableSkipsAtMostSixtyNineWords) {
    const FixtureDatabase fixture = FixtureDatabase::fromFixtures(
        {"content_schema.sql"},
        "WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < 200) "
        "INSERT INTO words (id, romaji, pronounce, meaning, has_scene, meaning_en, meaning_tc) "
        "SELECT id, 'w' || id, 0, '', 0, '', '' FROM n;");
    // Draws 69, so the window is words 70 to 79.
    FixedRandom random(69);
    RecordingConsole console;
    KanaBrain brain(fixture.path(), random, console);
    EXPECT_EQ(idsOf(brain.fetchWords(1, true, LangKind::romaji)), range(70, 79));
    // The bound is KanaBrain::randomWordSkipRange rather than the 191 windows that 200 matches
    // would give.
    EXPECT_EQ(random.bounds, QList<std::uint64_t>{KanaBrain::randomWordSkipRange});
}

TEST_F(KanaBrainTest, AllWordsComeOnceEachAscending) {
    // Empty input gives no words. Output is ascending, each id appears at most once, and an id
    // with no row, such as 404, is left out.
    EXPECT_THAT(idsOf(brain.fetchAllWords({})), IsEmpty());
    EXPECT_THAT(idsOf(brain.fetchAllWords({4, 2, 1})), ElementsAre(1, 2, 4));
    EXPECT_THAT(idsOf(brain.fetchAllWords({3, 404, 3})), ElementsAre(3));
}

TEST_F(KanaBrainTest, ChartGridPadsTheYaAndWaLines) {
    const KanaDataByType grid = brain.kanaUIDataByType();
    // The grid adds "xx" cells, one after "ya", one after "yu" and three after "wa", so the 14
    // origin kana become 19 cells.
    EXPECT_EQ(romajiOf(grid.origin), QStringList({"a", "i", "u", "e", "o", "ka", "ki", "shi", "ya", "xx", "yu", "xx",
                                                  "yo", "wa", "xx", "xx", "xx", "wo", "n"}));
    const KanaData blank = grid.origin[9];
    EXPECT_TRUE(blank.isBlankCell());
    // A blank cell has index 1000 and "xx" in every text field.
    EXPECT_EQ(blank.index, 1000);
    EXPECT_EQ(QStringList({blank.hiragana, blank.katakana, blank.hiraganaOrigin, blank.katakanaOrigin, blank.row,
                           blank.section}),
              QStringList(6, "xx"));
    EXPECT_EQ(blank.type, "kana");
    EXPECT_EQ(blank.alter_romaji, std::nullopt);
    EXPECT_EQ(romajiOf(grid.diacritic), romajiOf(brain.natureDataByType().diacritic));
    EXPECT_EQ(romajiOf(grid.digraph), romajiOf(brain.natureDataByType().digraph));

    // Each call builds the grid anew from the same data, and the plain table never holds blank
    // cells.
    EXPECT_EQ(romajiOf(brain.kanaUIDataByType().origin), romajiOf(grid.origin)) << "rebuilt the same each time";
    for (const KanaData& kana : brain.natureDataByType().origin)
        EXPECT_FALSE(kana.isBlankCell());
}

QString kanaRow(int id, const QString& romaji) {
    // Builds one kana row in the schema's column order; only id and romaji vary, and alter_romaji
    // is NULL.
    return QString("(%1, '%2', 'h', 'k', 'ho', 'ko', 'r', 's', 'kana', NULL)").arg(id).arg(romaji);
}

// Builds a database holding just these origin kana, with ids from 1, and returns the romaji of its
// chart grid. With no rows, no INSERT is run.
QStringList gridOf(const QStringList& origin) {
    QStringList rows;
    for (int i = 0; i < origin.size(); ++i)
        rows << kanaRow(i + 1, origin[i]);
    const QString sql = rows.isEmpty() ? QString() : "INSERT INTO kana VALUES " + rows.join(", ") + ";";
    const FixtureDatabase fixture = FixtureDatabase::fromFixtures({"content_schema.sql"}, sql);
    RecordingConsole console;
    const KanaBrain brain(fixture.path(), vl::RandomSource::system(), console);
    return romajiOf(brain.kanaUIDataByType().origin);
}

TEST(KanaBrainGridTest, BlankCellsFollowTheFirstYaAndWa) {
    struct Case {
        QStringList origin;
        QStringList grid;
    };
    // A blank follows the first "ya", and another sits at the third cell after it, or at the end
    // if the list is shorter; three blanks follow the first "wa". So {"ya"} becomes ya, xx, xx,
    // and the second "ya" in the last case gets no padding.
    const Case cases[] = {
        {{}, {}},
        {{"a", "ka"}, {"a", "ka"}},
        {{"wa", "wo", "n"}, {"wa", "xx", "xx", "xx", "wo", "n"}},
        {{"ra", "wa"}, {"ra", "wa", "xx", "xx", "xx"}},
        {{"ya", "yu", "yo"}, {"ya", "xx", "yu", "xx", "yo"}},
        {{"ya", "yu"}, {"ya", "xx", "yu", "xx"}},
        // Content that ends on "ya" breaks the chart's shape, not the program.
        {{"ya"}, {"ya", "xx", "xx"}},
        {{"ya", "wa", "ya"}, {"ya", "xx", "wa", "xx", "xx", "xx", "xx", "ya"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridOf(c.origin), c.grid) << c.origin.join(",").toStdString();
}

TEST(KanaBrainDeathTest, MissingResourceStopsWithReadDbError) {
    RecordingConsole console;
    // EXPECT_DEATH runs the constructor in a child process and matches its output against the
    // message. An empty path finds no database.
    EXPECT_DEATH(KanaBrain(QString(), vl::RandomSource::system(), console), "read db error");
}

TEST(KanaBrainDeathTest, UnreadableContentStopsTheProgram) {
    struct Case {
        const char* description;
        QString sql;
        const char* message;
    };
    // Each database breaks one thing the reader needs (a table, a column, a non-NULL value or an
    // integer type), and the message names it.
    const Case cases[] = {
        {"missing table", "CREATE TABLE kana (id INTEGER);", "no such table: calender"},
        {"missing column", "CREATE TABLE kana (id INTEGER); INSERT INTO kana VALUES (1);", "no such column: romaji"},
        {"NULL where none may be",
         "CREATE TABLE kana (id, romaji, hiragana, katakana, hiragana_origin, katakana_origin, row, section, type, "
         "alter_romaji); INSERT INTO kana VALUES (1, NULL, '', '', '', '', '', '', 'kana', NULL);",
         "column romaji is NULL"},
        {"text for an Int",
         "CREATE TABLE kana (id, romaji, hiragana, katakana, hiragana_origin, katakana_origin, row, section, type, "
         "alter_romaji); INSERT INTO kana VALUES ('one', 'a', '', '', '', '', '', '', 'kana', NULL);",
         "column id holds TEXT, expected INTEGER"},
    };
    for (const Case& c : cases) {
        const FixtureDatabase fixture = FixtureDatabase::fromSql(c.sql);
        RecordingConsole console;
        EXPECT_DEATH(KanaBrain(fixture.path(), vl::RandomSource::system(), console), c.message) << c.description;
    }

    const FixtureDatabase damaged = FixtureDatabase::fromSql("");
    QFile file(damaged.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Overwriting the file with 2048 filler bytes leaves something that is not a database.
    file.write(QByteArray(2048, '\x7f'));
    file.close();
    RecordingConsole console;
    EXPECT_DEATH(KanaBrain(damaged.path(), vl::RandomSource::system(), console), "file is not a database");
}

TEST(KanaBrainSharedTest, SharedReaderReadsTheContentResourceOnce) {
    const FixtureDatabase fixture = FixtureDatabase::fromFixtures(smallContent);
    const QByteArray previous = qgetenv("VELMORANTH_RESOURCES");
    // shared() reads the content from the directory named by the resources environment variable on
    // its first call. Restoring the variable right after shows that a later call reuses the same
    // instance.
    qputenv("VELMORANTH_RESOURCES", fixture.directory().toUtf8());
    KanaBrain& first = KanaBrain::shared();
    qputenv("VELMORANTH_RESOURCES", previous);
    EXPECT_EQ(&KanaBrain::shared(), &first);
    EXPECT_EQ(first.allKanaData().size(), 18);

    FixtureDatabase other = FixtureDatabase::fromFixtures({"content_schema.sql"});
    RecordingConsole console;
    KanaBrain empty(other.path(), vl::RandomSource::system(), console);
    // setSharedForTesting makes shared() return the given reader, and nullptr brings back the
    // instance built first.
    KanaBrain::setSharedForTesting(&empty);
    EXPECT_EQ(&KanaBrain::shared(), &empty);
    KanaBrain::setSharedForTesting(nullptr);
    EXPECT_EQ(&KanaBrain::shared(), &first);
}

}  // namespace
