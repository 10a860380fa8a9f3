/*
 * Tests the word widget's timeline and snapshot, which WordProvider builds from the stored word
 * list and the fixture's twelve-row word table. It also tests DatabaseManager::loadWords, which
 * reads those rows. A new provider is made for each timeline, so each read sees the list as the
 * fixture last wrote it through storeWordList() or writeGroupSuite(). Every entry is cast to
 * SimpleWordEntry, and a null word marks an entry without a word.
 */
#include "WidgetFixture.h"

#include <learningWords.h>
#include <SimpleWordEntry.h>
#include <WordProvider.h>

#include <QSet>
#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class WordTimelineTest : public WidgetFixture {
protected:
    // The word id of each entry of a fresh timeline, 0 for none.
    QList<int> timelineWords() {
        WordProvider provider(clock, random);
        QList<int> ids;
        // ids is filled inside the callback, so the returned list has entries only if getTimeline
        // has called the callback by the time it returns.
        provider.getTimeline([&](const Timeline& timeline) {
            for (const TimelineEntryPointer& entry : timeline.entries) {
                // A reference dynamic_cast throws std::bad_cast on an entry of another type, which
                // fails the test.
                const auto& word = dynamic_cast<const SimpleWordEntry&>(*entry).word;
                ids << (word ? word->id : 0);
            }
        });
        return ids;
    }
};

// One malformed or edge-case list: a label for the failure message, the raw suite file (null for
// no file), and the expected word id of each of the five entries.
struct ListCase {
    const char* description;
    QByteArray suite;
    QList<int> expected;
};

TEST_F(WordTimelineTest, AListThatIsMissingOrUnusableGivesEntriesWithoutAWord) {
    // The cases run in order in one fixture. The first case writes no file, so it depends on no
    // suite file existing yet. Every later case replaces the file. A repeated id is kept, so [2,
    // 2] fills all five entries with word 2.
    const ListCase cases[] = {
        {"no suite file", {}, {0, 0, 0, 0, 0}},
        {"no key", R"({"VLVelmoranthUser": true})", {0, 0, 0, 0, 0}},
        {"strings instead of integers", R"({"UserLearningWords": ["1", "2"]})", {0, 0, 0, 0, 0}},
        {"a number", R"({"UserLearningWords": 3})", {0, 0, 0, 0, 0}},
        {"a damaged file", R"({"UserLearningWords": [1, )", {0, 0, 0, 0, 0}},
        {"ids without a word", R"({"UserLearningWords": [98, 99]})", {0, 0, 0, 0, 0}},
        {"one id given twice", R"({"UserLearningWords": [2, 2]})", {2, 2, 2, 2, 2}},
    };
    for (const ListCase& c : cases) {
        if (!c.suite.isNull())
            writeGroupSuite(c.suite);
        EXPECT_EQ(timelineWords(), c.expected) << c.description;
    }
}

TEST_F(WordTimelineTest, ThreeWordsFillTheFirstThreeEntriesAndTheFirstRepeats) {
    // Five entries from three words: the first three are the words in some order, and entries 3
    // and 4 repeat entry 0. For example, the order 2, 3, 1 gives 2, 3, 1, 2, 2.
    storeWordList({1, 2, 3});
    QSet<QList<int>> orders;
    for (int request = 0; request < 20; ++request) {
        const QList<int> ids = timelineWords();
        ASSERT_EQ(ids.size(), 5);
        EXPECT_THAT(ids.mid(0, 3), UnorderedElementsAre(1, 2, 3));
        EXPECT_EQ(ids[3], ids[0]);
        EXPECT_EQ(ids[4], ids[0]);
        orders.insert(ids);
    }
    // Twenty requests that give at least two different orders show that each request shuffles
    // again.
    EXPECT_GT(orders.size(), 1) << "every request shuffles anew";
}

TEST_F(WordTimelineTest, AStoredEmptyListShowsFiveDifferentWordsOfTheWholeTable) {
    // A stored empty list differs from a missing one: a missing list gives wordless entries, while
    // an empty one gives five distinct words from ids 1 to 12.
    storeWordList({});
    const QList<int> ids = timelineWords();
    EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), 5);
    for (int id : ids)
        EXPECT_TRUE(id >= 1 && id <= 12) << id;
}

TEST_F(WordTimelineTest, TheWidgetSeesEachNewListTheProgramWrites) {
    storeWordList({7});
    EXPECT_EQ(timelineWords(), (QList<int>{7, 7, 7, 7, 7}));
    storeWordList({12});
    EXPECT_EQ(timelineWords(), (QList<int>{12, 12, 12, 12, 12}));
}

TEST_F(WordTimelineTest, AMidnightEntryKeepsTheWordOfItsHour) {
    // The timeline starts at 23:30 on the last day of the year. Its second entry falls on the next
    // midnight, keeps the first entry's word, and takes its calendar data from the new date.
    clock.setNow(local(2024, 12, 31, 23, 30));
    storeWordList({1, 2, 3, 4, 5});
    WordProvider provider(clock, random);
    Timeline made;
    provider.getTimeline([&](Timeline timeline) { made = std::move(timeline); });
    ASSERT_EQ(made.entries.size(), 6);
    const auto& beforeMidnight = dynamic_cast<const SimpleWordEntry&>(*made.entries[0]);
    const auto& midnight = dynamic_cast<const SimpleWordEntry&>(*made.entries[1]);
    EXPECT_EQ(midnight.date, local(2025, 1, 1, 0, 0));
    EXPECT_EQ(midnight.word->id, beforeMidnight.word->id);
    EXPECT_EQ(midnight.calendar.dayData.id, 1);
    EXPECT_EQ(midnight.calendar.monthData.id, 32);
    EXPECT_EQ(midnight.calendar.weekdayData.romaji, "suiyoubi");
}

TEST_F(WordTimelineTest, SnapshotIsARandomWordOfTheTableWhateverTheList) {
    // The list holds only word 1. More than three distinct ids over 30 snapshots show that the
    // snapshot draws from the whole table. The placeholder carries no word.
    storeWordList({1});
    WordProvider provider(clock, random);
    QSet<int> seen;
    for (int i = 0; i < 30; ++i) {
        provider.getSnapshot([&](TimelineEntryPointer entry) {
            const auto& snapshot = dynamic_cast<const SimpleWordEntry&>(*entry);
            EXPECT_EQ(snapshot.date, clock.now());
            ASSERT_TRUE(snapshot.word);
            seen.insert(snapshot.word->id);
        });
    }
    EXPECT_GT(seen.size(), 3);
    const auto placeholder = std::dynamic_pointer_cast<const SimpleWordEntry>(provider.placeholder());
    EXPECT_FALSE(placeholder->word);
}

TEST_F(WordTimelineTest, SnapshotOfAnEmptyTableHasNoWord) {
    // Points the shared DatabaseManager at a copy with no words, then points it back at the
    // fixture's database so later code sees the usual table. EXPECT failures do not return early,
    // so the restore always runs.
    FixtureDatabase empty = content("DELETE FROM words;");
    DatabaseManager manager(empty.path());
    DatabaseManager::setSharedForTesting(&manager);
    WordProvider(clock, random).getSnapshot([](TimelineEntryPointer entry) {
        EXPECT_FALSE(dynamic_cast<const SimpleWordEntry&>(*entry).word);
    });
    DatabaseManager::setSharedForTesting(&database);
}

QList<int> idsOf(const QList<KanaWord>& words) {
    QList<int> ids;
    for (const KanaWord& word : words)
        ids << word.id;
    return ids;
}

TEST_F(WordTimelineTest, WordsByIdComeOnceEachInIdOrderWithEveryField) {
    // Results come in ascending id order whatever the request order. A repeated id (3) comes once,
    // an unknown id (99) is dropped, and an empty request reads the whole table.
    EXPECT_THAT(idsOf(database.loadWords({12, 7})), ElementsAre(7, 12));
    EXPECT_THAT(idsOf(database.loadWords({3, 1, 3, 99})), ElementsAre(1, 3));
    const QList<KanaWord> words = database.loadWords({1});
    ASSERT_EQ(words.size(), 1);
    const KanaWord& love = words[0];
    EXPECT_EQ(love.kanji, "愛");
    EXPECT_EQ(love.hiragana, "あい");
    // A NULL katakana column becomes std::nullopt.
    EXPECT_EQ(love.katakana, std::nullopt);
    EXPECT_EQ(love.pronounce, 1);
    EXPECT_EQ(love.significanceTC, "常用（繁）");
    EXPECT_EQ(love.kanaID, 1);
    EXPECT_EQ(idsOf(database.loadWords({})), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// The read by ids skips a row it cannot make a word of; the whole-table read
// (the snapshot's) fails on it, and the host shows an empty card.
TEST_F(WordTimelineTest, RowsLackingARequiredValueAreSkippedByIdAndFailTheWholeTable) {
    // The columns have no declared types, so each value is stored as written. Row 1 has text in
    // kana_id and an integer in significance_en, both optional. Rows 2, 3 and 4 have a NULL
    // romaji, text in pronounce and a NULL meaning_tc respectively.
    FixtureDatabase loose = FixtureDatabase::fromSql(R"(
        CREATE TABLE words (id INTEGER PRIMARY KEY, kanji, hiragana, katakana, romaji, pronounce, meaning, has_scene,
                            significance, scene_name, kana_id, meaning_en, significance_en, meaning_tc, significance_tc);
        INSERT INTO words VALUES (1, NULL, 'あ', NULL, 'a', 0, '啊', 0, NULL, NULL, 'x', 'ah', 5, 'ah', NULL);
        INSERT INTO words VALUES (2, NULL, 'い', NULL, NULL, 0, '一', 0, NULL, NULL, NULL, 'one', NULL, '一', NULL);
        INSERT INTO words VALUES (3, NULL, 'う', NULL, 'u', 'zero', '乌', 0, NULL, NULL, NULL, 'crow', NULL, '烏', NULL);
        INSERT INTO words VALUES (4, NULL, 'え', NULL, 'e', 0, '绘', 1, NULL, NULL, NULL, 'picture', NULL, NULL, NULL);
    )");
    DatabaseManager manager(loose.path());
    const QList<KanaWord> words = manager.loadWords({1, 2, 3, 4});
    ASSERT_THAT(idsOf(words), ElementsAre(1));
    // Optional columns holding the wrong kind of value are read as empty, not rejected, so row 1
    // survives.
    EXPECT_EQ(words[0].kanaID, std::nullopt) << "an optional value of another kind is left out";
    EXPECT_EQ(words[0].significanceEN, std::nullopt);
    // The whole-table read throws on the same rows the id read skipped.
    EXPECT_ANY_THROW(manager.loadWords({}));
}

TEST_F(WordTimelineTest, LearningWordsAreTheStoredListShuffled) {
    storeWordList({1, 2, 3, 4});
    // learningWords() returns the stored list's words in shuffled order, so only the set of ids is
    // compared.
    EXPECT_THAT(idsOf(learningWords(random)), UnorderedElementsAre(1, 2, 3, 4));
}

}  // namespace
