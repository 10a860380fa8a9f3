/*
 * Checks how CourseLessons turns a kana table into lessons and how far each lesson is learned. The
 * small tables built by kana() give each kana the hiragana text "h:" plus romaji and the katakana
 * text "k:" plus romaji, so a lesson's name shows which script it teaches. Learned flags are
 * stored in the settings suite. The fixture therefore points the standard suite at a file in a
 * temporary directory and unhooks it in TearDown. Flags persist between calls within one test,
 * which is why the progress test clears them before each case.
 */
#include "CourseLessons.h"
#include "KanaBrain.h"
#include "QtPrinters.h"
#include "Resources.h"
#include "SettingsSuite.h"
#include "lessonProgress.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The prefixes let an expected lesson name such as "k:ka" be read straight off the romaji.
KanaData kana(const QString& romaji, const QString& row, const QString& section, const QString& type = "kana") {
    KanaData kana;
    kana.romaji = romaji;
    kana.hiragana = "h:" + romaji;
    kana.katakana = "k:" + romaji;
    kana.row = row;
    kana.section = section;
    kana.type = type;
    return kana;
}

// The vowels with the syllabic n between them as the table has it, the k
// group, and a y group without a kana in column "a".
const QList<KanaData> basic{
    kana("a", "a", "origin"), kana("i", "i", "origin"), kana("u", "u", "origin"), kana("e", "e", "origin"),
    kana("o", "o", "origin"), kana("ka", "a", "k"),     kana("ki", "i", "k"),     kana("yu", "u", "y"),
    kana("n", "nn", "nn"),
};

// Gives the lesson names in order, as kanaText reports them, so whole lesson lists can be compared
// at once.
QStringList names(const QList<KanaPresent>& lessons) {
    QStringList names;
    for (const KanaPresent& lesson : lessons)
        names << lesson.kanaText();
    return names;
}

class CourseLessonsTest : public ::testing::Test {
protected:
    void SetUp() override { vl::SettingsSuite::setStandardForTesting(&suite); }
    void TearDown() override { vl::SettingsSuite::setStandardForTesting(nullptr); }

    // Sets the flag in the given script for every kana of basic whose romaji is listed. The
    // setters can be called on const values because the flag is written to the settings suite
    // rather than to the value.
    void learn(const QStringList& romajis, LangKind script) {
        for (const KanaData& each : basic) {
            if (romajis.contains(each.romaji))
                script == LangKind::hiragana ? each.setHiraganaLearned(true) : each.setKatakanaLearned(true);
        }
    }

    QTemporaryDir dir;
    vl::SettingsSuite suite{dir.filePath("standard.json")};
};

TEST_F(CourseLessonsTest, ProgressCountsTheGroupInTheLessonsOwnScriptOnly) {
    struct Case {
        const char* what;
        QStringList hiraganaLearned;
        QStringList katakanaLearned;
        int naming;
        LangKind script;
        float progress;
    };
    // The group of "a" is the five vowels plus the syllabic n, six kana, so five learned vowels
    // give 5/6. The group of "ka" (basic[5]) is ka and ki, so learning "a" and "ki" gives 1/2.
    const Case cases[] = {
        {"nothing learned", {}, {}, 0, LangKind::hiragana, 0.0f},
        {"five vowels of six with the syllabic n", {"a", "i", "u", "e", "o"}, {}, 0, LangKind::hiragana, 5.0f / 6},
        {"hiragana flags never count for katakana", {"a", "i", "u", "e", "o", "n"}, {}, 0, LangKind::katakana, 0.0f},
        {"katakana flags never count for hiragana", {}, {"a", "i", "u", "e", "o", "n"}, 0, LangKind::hiragana, 0.0f},
        {"the syllabic n completes the vowels", {"a", "i", "u", "e", "o", "n"}, {}, 0, LangKind::hiragana, 1.0f},
        {"other groups do not count", {"a", "ki"}, {}, 5, LangKind::hiragana, 0.5f},
        {"a whole group in katakana", {}, {"ka", "ki"}, 5, LangKind::katakana, 1.0f},
    };
    for (const Case& c : cases) {
        // Flags written by earlier cases stay in the suite, so each case starts from nothing
        // learned.
        for (const KanaData& each : basic) {
            each.setHiraganaLearned(false);
            each.setKatakanaLearned(false);
        }
        learn(c.hiraganaLearned, LangKind::hiragana);
        learn(c.katakanaLearned, LangKind::katakana);
        EXPECT_FLOAT_EQ(lessonProgress(basic, basic[c.naming], c.script), c.progress) << c.what;
    }
}

TEST_F(CourseLessonsTest, LearnedKanasKeepTheirOrderAndReadTheKatakanaFlagForEveryOtherKind) {
    learn({"o", "a"}, LangKind::hiragana);
    learn({"ki"}, LangKind::katakana);
    // Results follow the order of the input list, so "a" (index 0) comes before "o" (index 4).
    EXPECT_EQ(learnedKanas(LangKind::hiragana, basic), (QList<KanaData>{basic[0], basic[4]}));
    EXPECT_EQ(learnedKanas(LangKind::katakana, basic), QList<KanaData>{basic[6]});
    // Any kind other than hiragana, here romaji, is answered from the katakana flags.
    EXPECT_EQ(learnedKanas(LangKind::romaji, basic), QList<KanaData>{basic[6]});
}

TEST_F(CourseLessonsTest, ANamingKanaOutsideTheListHasNoProgressRatherThanNaN) {
    learn({"a"}, LangKind::hiragana);
    // With an empty list the group has no members, and the progress is 0 rather than the NaN that
    // 0/0 would give.
    EXPECT_EQ(lessonProgress({}, basic[0], LangKind::hiragana), 0.0f);
}

TEST(CourseLessonsOrderTest, HiraganaLessonsOfEveryNamingKanaComeBeforeTheKatakanaOnes) {
    KanaDataByType table;
    table.origin = basic;
    // Adding "nx" in column "n" shows that such a kana names a lesson, while the syllabic n in
    // column "nn" does not.
    table.origin << kana("nx", "n", "x");
    table.diacritic = {kana("ga", "a", "g", "diacritic"), kana("gi", "i", "g", "diacritic")};
    table.digraph = {kana("kya", "ya", "k", "digraph"), kana("kyu", "yu", "k", "digraph"),
                     kana("xa", "a", "x", "digraph")};
    const CourseLessons lessons(table);

    // Every hiragana lesson of the section comes first, then the katakana ones in the same naming
    // order.
    EXPECT_EQ(names(lessons.lessons(0)), (QStringList{"h:a", "h:ka", "h:nx", "k:a", "k:ka", "k:nx"}))
        << "no lesson for the y group (no kana in column a) nor for the syllabic n";
    EXPECT_EQ(names(lessons.lessons(1)), (QStringList{"h:ga", "k:ga"}));
    // Of the digraphs, only "kya" sits in column "ya"; "kyu" and "xa" name no lesson.
    EXPECT_EQ(names(lessons.lessons(2)), (QStringList{"h:kya", "k:kya"})) << "combined kana are named by column ya";
    EXPECT_EQ(lessons.lessons(0)[3], (KanaPresent{LangKind::katakana, basic[0]}));
    // kanas(section) hands back the section's whole source list, not only the kana that name
    // lessons.
    EXPECT_EQ(lessons.kanas(2), table.digraph);

    // A default-built course has no lessons and no next lesson.
    EXPECT_TRUE(CourseLessons().lessons(1).isEmpty());
    EXPECT_FALSE(CourseLessons().nextLesson()) << "a course without lessons has no next one";
}

TEST(CourseLessonsOrderTest, TenNamingKanasMakeTwentyTiles) {
    QList<KanaData> tenGroups;
    for (const char* section : {"origin", "k", "s", "t", "n", "h", "m", "y", "r", "w"})
        tenGroups << kana(QString(section) + "a", "a", section) << kana(QString(section) + "o", "o", section);
    // The second argument lists the naming columns. Each group's "a" kana names a lesson and its
    // "o" kana does not, which gives 10 hiragana plus 10 katakana tiles.
    const QList<KanaPresent> lessons = CourseLessons::buildLessons(tenGroups, {"a", "n"});
    ASSERT_EQ(lessons.size(), 20);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lessons[i].type, LangKind::hiragana);
        EXPECT_EQ(lessons[i + 10].type, LangKind::katakana);
        // Tile i and tile i + 10 present the same kana in the two scripts.
        EXPECT_EQ(lessons[i].kana, lessons[i + 10].kana);
    }
}

TEST_F(CourseLessonsTest, TheShippedCourseHasEveryGroupOfTheTableInBothScripts) {
    // The counts below follow the content database shipped as a resource: 10, 5 and 11 naming kana
    // in the three sections, each taught twice.
    const QString path = vl::Resources::path("kana_official", "db");
    ASSERT_FALSE(path.isEmpty()) << "the content database is built with the program";
    const KanaBrain brain(path);
    const CourseLessons lessons(brain.natureDataByType());
    EXPECT_EQ(lessons.lessons(0).size(), 20);
    EXPECT_EQ(lessons.lessons(1).size(), 10);
    EXPECT_EQ(lessons.lessons(2).size(), 22);
    EXPECT_EQ(names(lessons.lessons(0)).first(), "あ");
    EXPECT_EQ(lessons.lessons(0)[10].kanaText(), "ア");
    // Index 11 is the first katakana digraph lesson, right after the 11 hiragana ones.
    EXPECT_EQ(lessons.lessons(2)[11].kanaText(), "キャ");

    // Marking every basic kana learned in hiragana should complete exactly the first ten lessons.
    for (const KanaData& each : brain.natureDataByType().origin)
        each.setHiraganaLearned(true);
    for (int item = 0; item < 10; ++item) {
        EXPECT_EQ(lessons.progress(0, item), 1.0f) << item;
        EXPECT_EQ(lessons.progress(0, item + 10), 0.0f) << item;
    }
    EXPECT_EQ(lessons.progress(1, 0), 0.0f);
    const std::optional<CourseLessons::Place> next = lessons.nextLesson();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->section, 0);
    // With the ten hiragana lessons complete, the next place is the first katakana lesson, which
    // is still at progress 0.
    EXPECT_EQ(next->item, 10) << "the katakana lessons follow every basic hiragana";
    EXPECT_EQ(next->progress, 0.0f);
}

}  // namespace
