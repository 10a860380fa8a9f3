/*
 * Checks the learned flags of KanaData and the sameGroupKanas grouping. Flags are stored in the
 * standard settings suite under a key made of row, section and script. The fixture points that
 * suite at a temporary file, so flags start unset and are thrown away afterwards.
 */
#include "KanaData.h"
#include "SettingsSuite.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets only the fields that flag keys and grouping use.
KanaData kana(const QString& romaji, const QString& row, const QString& section, const QString& type = "kana") {
    KanaData kana;
    kana.romaji = romaji;
    kana.row = row;
    kana.section = section;
    kana.type = type;
    return kana;
}

class LearnedFlagTest : public ::testing::Test {
protected:
    void SetUp() override { vl::SettingsSuite::setStandardForTesting(&suite); }
    void TearDown() override { vl::SettingsSuite::setStandardForTesting(nullptr); }

    QTemporaryDir dir;
    vl::SettingsSuite suite{dir.filePath("standard.json")};
};

TEST_F(LearnedFlagTest, EachScriptHasItsOwnFlagKeyedByRowAndSection) {
    const KanaData ka = kana("ka", "a", "k");
    EXPECT_FALSE(ka.isHiraganaLearned());
    EXPECT_FALSE(ka.isKatakanaLearned());

    ka.setHiraganaLearned(true);
    // The key joins row, section and script with underscores; ka is row "a" in section "k".
    EXPECT_EQ(suite.boolValue("a_k_hiragana_learned"), true);
    EXPECT_TRUE(ka.isHiraganaLearned());
    EXPECT_FALSE(ka.isKatakanaLearned());

    ka.setKatakanaLearned(true);
    ka.setHiraganaLearned(false);
    EXPECT_FALSE(ka.isHiraganaLearned());
    EXPECT_TRUE(ka.isKatakanaLearned());
    EXPECT_EQ(suite.boolValue("a_k_katakana_learned"), true);

    const KanaData kya = kana("kya", "a", "k", "digraph");
    // kya shares row "a" and section "k" with ka, so it reads ka's katakana flag.
    EXPECT_TRUE(kya.isKatakanaLearned()) << "the type is not part of the key";
}

TEST_F(LearnedFlagTest, OnlyBoolsAndNumbersReadAsFlags) {
    const KanaData a = kana("a", "a", "origin");
    // A string "true" does not read as a flag, while the integer 1 reads as set and 0 as unset.
    suite.setString("a_origin_hiragana_learned", "true");
    EXPECT_FALSE(a.isHiraganaLearned());
    suite.setInt("a_origin_hiragana_learned", 1);
    EXPECT_TRUE(a.isHiraganaLearned());
    suite.setInt("a_origin_katakana_learned", 0);
    EXPECT_FALSE(a.isKatakanaLearned());
}

TEST(SameGroupKanasTest, LessonGroupIsSectionAndTypeWithTheSyllabicNForOrigin) {
    const QList<KanaData> all{
        kana("a", "a", "origin"),          kana("ka", "a", "k"),
        kana("i", "i", "origin"),          kana("n", "nn", "nn"),
        kana("ga", "a", "g", "diacritic"), kana("va", "a", "origin", "diacritic"),
        kana("ki", "i", "k"),              kana("kya", "ya", "k", "digraph"),
    };
    struct Case {
        KanaData kana;
        QStringList group;
    };
    // Kana group by section and type, in list order, and the syllabic n joins every group in
    // section "origin". So "va", a diacritic there, groups with n only, and "kya" leaves out the
    // kana-type ka and ki. An unknown section gives an empty group.
    const Case cases[] = {
        {all[0], {"a", "i", "n"}},
        {all[1], {"ka", "ki"}},
        {all[3], {"n"}},
        {all[5], {"va", "n"}},
        {all[7], {"kya"}},
        {kana("zz", "a", "nowhere"), {}},
    };
    for (const Case& c : cases) {
        QStringList group;
        for (const KanaData& member : c.kana.sameGroupKanas(all))
            group << member.romaji;
        EXPECT_EQ(group, c.group) << c.kana.romaji.toStdString();
    }
}

}  // namespace
