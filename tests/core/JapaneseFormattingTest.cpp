/*
 * Checks that weekday names and spelled-out numbers come out in Japanese kanji whatever ICU's
 * default locale is, and that invalid dates and moments give an empty name.
 */
#include "../support/QtPrinters.h"
#include "JapaneseFormatting.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

namespace {

TEST(JapaneseWeekdayName, NamesEveryWeekdayInJapanese) {
    const QStringList names{"月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "日曜日"};
    // 1 January 2024 is a Monday, so adding 0 to 6 days walks the names in order.
    const QDate monday(2024, 1, 1);
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(japaneseWeekdayName(monday.addDays(day)), names[day]) << day;
}

TEST(JapaneseWeekdayName, SundayIsJapaneseWhateverTheInterfaceLanguage) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale previous = icu::Locale::getDefault();
    // Switches ICU's default locale to US English and restores the previous one afterwards, so
    // later tests see the old default.
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    EXPECT_EQ(japaneseWeekdayName(QDate(2024, 1, 7)), "日曜日");
    icu::Locale::setDefault(previous, status);
}

TEST(JapaneseWeekdayName, MomentUsesItsOwnCalendarDate) {
    const QDateTime lateSundayEvening(QDate(2024, 1, 7), QTime(23, 59, 59));
    // One second before midnight still names Sunday, because only the QDateTime's own calendar
    // date counts.
    EXPECT_EQ(japaneseWeekdayName(lateSundayEvening), "日曜日");
    const QDateTime earlyMonday(QDate(2024, 1, 8), QTime(0, 0, 1));
    EXPECT_EQ(japaneseWeekdayName(earlyMonday), "月曜日");
}

TEST(JapaneseWeekdayName, InvalidDateHasNoName) {
    EXPECT_TRUE(japaneseWeekdayName(QDate()).isEmpty());
    EXPECT_TRUE(japaneseWeekdayName(QDateTime()).isEmpty());
}

TEST(JapaneseSpellOut, WritesNumbersInKanjiNumerals) {
    EXPECT_EQ(japaneseSpellOut(0), "〇");
    // Ten and the hundreds carry no leading 一, but 一万 and 一億 do.
    EXPECT_EQ(japaneseSpellOut(10), "十");
    EXPECT_EQ(japaneseSpellOut(123), "百二十三");
    EXPECT_EQ(japaneseSpellOut(3000), "三千");
    EXPECT_EQ(japaneseSpellOut(10000), "一万");
    EXPECT_EQ(japaneseSpellOut(100000000), "一億");
}

}  // namespace
