/*
 * Opens the built kana_official database through KanaBrain and checks what the screens rely on.
 * Every table reads, and each language kind yields exactly randomWordCount words. Every kana has a
 * unique row and section pair, with one syllabic n. The origin chart lays out in lines of five,
 * padded with "xx". The calendar holds 31 days, 12 months, and weekday rows matching the names the
 * formatter produces.
 */
#include "CoreTestDoubles.h"
#include "JapaneseFormatting.h"
#include "KanaBrain.h"
#include "Resources.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The built content database read through the reader, checked for what the
// screens and question builders take for granted.
class ContentDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString path = vl::Resources::path("kana_official", "db");
        // An empty path means the database was not found among the resources.
        ASSERT_FALSE(path.isEmpty()) << "the build makes kana_official.db under build/resources";
        brain = std::make_unique<KanaBrain>(path, random, console);
    }

    FixedRandom random;
    RecordingConsole console;
    std::unique_ptr<KanaBrain> brain;
};

TEST_F(ContentDatabaseTest, EveryTableReadsAndEveryKindHasWords) {
    EXPECT_FALSE(brain->fetchHistoryData().isEmpty());
    EXPECT_FALSE(brain->fetchNumberData().isEmpty());
    for (const LangKind kind : {LangKind::romaji, LangKind::hiragana, LangKind::katakana, LangKind::chinese}) {
        EXPECT_EQ(brain->fetchWords(0, true, kind).size(), KanaBrain::randomWordCount) << kind.rawValue();
    }
    int wordsOfKanas = 0;
    for (const KanaData& kana : brain->allKanaData())
        wordsOfKanas += int(brain->fetchWords(kana.index, false, LangKind::romaji).size());
    EXPECT_GT(wordsOfKanas, 0);
}

TEST_F(ContentDatabaseTest, KanaAreIdentifiedByRowAndSectionAndFillTheChart) {
    QSet<QString> keys;
    int syllabicN = 0;
    for (const KanaData& kana : brain->allKanaData()) {
        // Row and section joined with "_" must be unique, since two kana sharing the key would be
        // indistinguishable.
        const QString learnedFlagKey = kana.row + "_" + kana.section;
        EXPECT_FALSE(keys.contains(learnedFlagKey)) << kana.romaji.toStdString();
        keys << learnedFlagKey;
        // The comparison adds 1 only for the kana whose row and section are both "nn".
        syllabicN += kana.row == "nn" && kana.section == "nn";
    }
    EXPECT_EQ(syllabicN, 1);

    const QList<KanaData> grid = brain->kanaUIDataByType().origin;
    // For example, 46 cells make nine lines of five plus the n.
    EXPECT_EQ(grid.size() % 5, 1) << "lines of five, then the syllabic n";
    QStringList yaLine;
    QStringList waLine;
    for (qsizetype i = 0; i < grid.size(); ++i) {
        if (grid[i].romaji == "ya" || grid[i].romaji == "wa") {
            // ya and wa must start a line, and "xx" fills the positions those lines lack.
            EXPECT_EQ(i % 5, 0) << "a line of its own";
            // mid returns fewer than five cells near the end of the list, which would then fail
            // the line comparison.
            for (const KanaData& kana : grid.mid(i, 5))
                (grid[i].romaji == "ya" ? yaLine : waLine) << kana.romaji;
        }
    }
    EXPECT_EQ(yaLine, QStringList({"ya", "xx", "yu", "xx", "yo"}));
    EXPECT_EQ(waLine, QStringList({"wa", "xx", "xx", "xx", "wo"}));
}

TEST_F(ContentDatabaseTest, CalendarHasEveryDayMonthAndWeekdayByPosition) {
    QList<CalenderData> days;
    QList<CalenderData> months;
    QSet<QString> weekdays;
    for (const CalenderData& row : brain->calenderData()) {
        if (row.type == CalenderData::dayOfMonth)
            days << row;
        else if (row.type == CalenderData::month)
            months << row;
        else if (row.type == CalenderData::weekday)
            weekdays << row.kanji;
    }
    ASSERT_EQ(days.size(), 31);
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(days[0].kanji, "一日");
    EXPECT_EQ(days[30].kanji, "三十一日");
    EXPECT_EQ(months[0].kanji, "一月");
    EXPECT_EQ(months[11].kanji, "十二月");
    QSet<QString> formatted;
    // Seven consecutive days give each weekday name once.
    for (int day = 0; day < 7; ++day)
        formatted << japaneseWeekdayName(QDate(2024, 1, 7).addDays(day));
    EXPECT_EQ(weekdays, formatted) << "weekday rows are found by the formatted name";
}

}  // namespace
