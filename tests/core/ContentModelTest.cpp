/*
 * Tests how ContentLanguage picks a language from a string-table key. It also tests how the
 * localized getters of KanaWord, CalenderData and HistoryData choose fields for the current table.
 * Each case sets the table through Strings::setTableForTesting. The fixture resets it after each
 * test so later tests see the default table.
 */
#include "CalenderData.h"
#include "ContentLanguage.h"
#include "HistoryData.h"
#include "KanaWord.h"
#include "Strings.h"

#include <gtest/gtest.h>

namespace {

TEST(ContentLanguageTest, OnlyTheExactKeysChooseAnotherLanguage) {
    struct Case {
        const char* key;
        ContentLanguage::Language language;
    };
    // Only the exact lowercase keys choose a language. Case changes, region suffixes, a leading
    // space and other codes all fall back to base.
    const Case cases[] = {
        {"en", ContentLanguage::english},  {"tc", ContentLanguage::traditionalChinese},
        {"", ContentLanguage::base},       {"EN", ContentLanguage::base},
        {"TC", ContentLanguage::base},     {"en-GB", ContentLanguage::base},
        {"tc_TW", ContentLanguage::base},  {" en", ContentLanguage::base},
        {"zh", ContentLanguage::base},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContentLanguage::fromKey(c.key), c.language) << '"' << c.key << '"';
}

// significanceEN is left unset, so the en case expects nullopt and not the base text.
KanaWord word() {
    KanaWord word;
    word.meaning = "爱";
    word.meaningEN = "love";
    word.meaningTC = "愛";
    word.significance = "常用";
    word.significanceTC = "常用字";
    return word;
}

// No Traditional significance is set, so the tc case expects nullopt.
CalenderData sunday() {
    CalenderData day;
    day.kanji = "日曜日";
    day.kanji_en = "Sunday";
    day.significance = "太阳之日";
    day.significanceEN = "day of the sun";
    return day;
}

// name_TC differs from name only by its trailing "。", so the tc case shows the TC field is read
// and not the base one.
HistoryData article() {
    HistoryData article;
    article.name = "平假名";
    article.name_EN = "Hiragana";
    article.name_TC = "平假名。";
    article.shortDesc = "由来";
    article.shortDesc_EN = "origin";
    article.shortDesc_TC = "由來";
    article.historyTime = "平安时代";
    article.historyTime_EN = "Heian";
    article.historyTime_TC = "平安時代";
    article.htmlName = "hiragana";
    return article;
}

class LocalizedGetterTest : public ::testing::Test {
protected:
    // Clearing the table keeps the one set by the last case from leaking into other tests.
    void TearDown() override { vl::Strings::setTableForTesting(QString()); }
};

// The shipped string tables carry "en", "tc" and a base key of their own.
TEST_F(LocalizedGetterTest, FieldsFollowTheStringTable) {
    struct Case {
        const char* table;
        QString meaning;
        std::optional<QString> significance;
        QString kanji;
        std::optional<QString> daySignificance;
        QStringList history;
    };
    // The html name gains "_en" or "_tc" for those tables and stays bare for base.
    const Case cases[] = {
        {"en", "love", std::nullopt, "Sunday", "day of the sun", {"Hiragana", "origin", "Heian", "hiragana_en"}},
        {"tc", "愛", "常用字", "日曜日", std::nullopt, {"平假名。", "由來", "平安時代", "hiragana_tc"}},
        {"base", "爱", "常用", "日曜日", "太阳之日", {"平假名", "由来", "平安时代", "hiragana"}},
    };
    for (const Case& c : cases) {
        vl::Strings::setTableForTesting(c.table);
        SCOPED_TRACE(c.table);
        EXPECT_EQ(word().localizedMeaning(), c.meaning);
        EXPECT_EQ(word().localizedSignificance(), c.significance) << "no fall-back to another language";
        EXPECT_EQ(sunday().localizedKanji(), c.kanji);
        EXPECT_EQ(sunday().localizedSignificance(), c.daySignificance);
        const HistoryData history = article();
        EXPECT_EQ(QStringList({history.localizedName(), history.localizedShortDesc(), history.localizedHistoryTime(),
                               history.localizedHtmlName()}),
                  c.history);
    }
}

}  // namespace
