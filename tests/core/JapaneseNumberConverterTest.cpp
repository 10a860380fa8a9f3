/*
 * Checks JapaneseNumberConverter, which reads a non-negative decimal number below one billion in
 * kanji, hiragana or romaji and gives no reading for anything else. Each parameterised case pairs
 * one number text with its expected reading in all three writings. The converter remembers the
 * writing of its last conversion. Its per-group helpers (tens, hundreds, thousands, large groups,
 * decimals) read in that writing and return an empty string while no writing is set.
 */
#include "../support/QtPrinters.h"
#include "JapaneseNumberConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Reading {
    QString number;
    QString kanji;
    QString hiragana;
    QString romaji;
};

// Names each parameterised case by its number text in the test output.
void PrintTo(const Reading& reading, std::ostream* out) {
    *out << reading.number.toStdString();
}

class NumberReadings : public ::testing::TestWithParam<Reading> {};

TEST_P(NumberReadings, ReadsInEveryWriting) {
    const Reading& expected = GetParam();
    JapaneseNumberConverter converter;
    EXPECT_EQ(converter.convert(expected.number, ConvertType::kanji), expected.kanji);
    EXPECT_EQ(converter.convert(expected.number, ConvertType::hiragana), expected.hiragana);
    EXPECT_EQ(converter.convert(expected.number, ConvertType::romaji), expected.romaji);
}

// Cases cover the sound changes (さんびゃく, ろっぴゃく, はっぴゃく, さんぜん, はっせん), 一 written before 万 and 億 but
// not before 十, 百 or 千 (so 10000001 is 千万一), and romaji that joins changed forms ("sanbyaku") but
// splits plain ones ("roku sen"). Leading zeros and trailing decimal zeros are dropped, so
// "007.50" reads 七点五, "5." reads 五 and ".5" reads 零点五.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberReadings,
    ::testing::Values(
        Reading{"0", "零", "ゼロ", "zero"}, Reading{"0.5", "零点五", "ゼロてんご", "zero ten go"},
        Reading{"4", "四", "よん", "yon"}, Reading{"7", "七", "なな", "nana"}, Reading{"10", "十", "じゅう", "jyuu"},
        Reading{"11", "十一", "じゅういち", "jyuu ichi"}, Reading{"25", "二十五", "にじゅうご", "ni jyuu go"},
        Reading{"90", "九十", "きゅうじゅう", "kyuu jyuu"}, Reading{"105", "百五", "ひゃくご", "hyaku go"},
        Reading{"300", "三百", "さんびゃく", "sanbyaku"}, Reading{"600", "六百", "ろっぴゃく", "roppyaku"},
        Reading{"800", "八百", "はっぴゃく", "happyaku"}, Reading{"410", "四百十", "よんひゃくじゅう", "yon hyaku jyuu"},
        Reading{"1050", "千五十", "せんごじゅう", "sen go jyuu"}, Reading{"3000", "三千", "さんぜん", "sanzen"},
        Reading{"8000", "八千", "はっせん", "hassen"}, Reading{"6000", "六千", "ろくせん", "roku sen"},
        Reading{"10000", "一万", "いちまん", "ichi man"}, Reading{"20000", "二万", "にまん", "ni man"},
        Reading{"10000001", "千万一", "せんまんいち", "sen man ichi"},
        Reading{"100000000", "一億", "いちおく", "ichi oku"},
        Reading{"100000001", "一億一", "いちおくいち", "ichi oku ichi"},
        Reading{"100010000", "一億一万", "いちおくいちまん", "ichi oku ichi man"},
        Reading{"123456789", "一億二千三百四十五万六千七百八十九",
                "いちおくにせんさんびゃくよんじゅうごまんろくせんななひゃくはちじゅうきゅう",
                "ichi oku ni sen sanbyaku yon jyuu go man roku sen nana hyaku hachi jyuu kyuu"},
        Reading{"999999999", "九億九千九百九十九万九千九百九十九",
                "きゅうおくきゅうせんきゅうひゃくきゅうじゅうきゅうまんきゅうせんきゅうひゃくきゅうじゅうきゅう",
                "kyuu oku kyuu sen kyuu hyaku kyuu jyuu kyuu man kyuu sen kyuu hyaku kyuu jyuu kyuu"},
        Reading{"1.5", "一点五", "いちてんご", "ichi ten go"},
        Reading{"3.14", "三点一四", "さんてんいちよん", "san ten ichi yon"},
        Reading{"007.50", "七点五", "ななてんご", "nana ten go"}, Reading{"5.", "五", "ご", "go"},
        Reading{".5", "零点五", "ゼロてんご", "zero ten go"}, Reading{"000000000012", "十二", "じゅうに", "jyuu ni"}));

class RejectedNumbers : public ::testing::TestWithParam<QString> {};

TEST_P(RejectedNumbers, GiveNoReading) {
    JapaneseNumberConverter converter;
    for (ConvertType type : {ConvertType::kanji, ConvertType::hiragana, ConvertType::romaji})
        EXPECT_EQ(converter.convert(GetParam(), type), std::nullopt);
}

// Only plain ASCII digits with at most one point are accepted. Signs, exponents, separators,
// surrounding spaces, full-width or other digit sets, hex, empty text, a lone point and values of
// a billion or more all give std::nullopt.
INSTANTIATE_TEST_SUITE_P(Cases, RejectedNumbers,
                         ::testing::Values("1000000000", "12345678901234567890", "1000000000.5", "", ".", "-1", "+5",
                                           "1e5", "1,000", "1.2.3", " 12", "12 ", "１２", "٣", "abc", "0x10", "1..2"));

TEST(JapaneseNumberConverter, ReadsNumbersByTheirDecimalText) {
    JapaneseNumberConverter converter;
    // Doubles are read through their decimal text, so 2.0 reads 二 and 0.25 reads 零点二五. Negative,
    // NaN, infinite and too-large values give no reading.
    EXPECT_EQ(converter.convert(0.5, ConvertType::hiragana), "ゼロてんご");
    EXPECT_EQ(converter.convert(0.25, ConvertType::kanji), "零点二五");
    EXPECT_EQ(converter.convert(2.0, ConvertType::kanji), "二");
    EXPECT_EQ(converter.convert(100000000.0, ConvertType::kanji), "一億");
    EXPECT_EQ(converter.convert(999999999.0, ConvertType::romaji).has_value(), true);
    EXPECT_EQ(converter.convert(1000000000.0, ConvertType::kanji), std::nullopt);
    EXPECT_EQ(converter.convert(1e300, ConvertType::kanji), std::nullopt);
    EXPECT_EQ(converter.convert(-1.0, ConvertType::kanji), std::nullopt);
    EXPECT_EQ(converter.convert(std::nan(""), ConvertType::kanji), std::nullopt);
    EXPECT_EQ(converter.convert(std::numeric_limits<double>::infinity(), ConvertType::kanji), std::nullopt);
}

TEST(JapaneseNumberConverter, GroupReadingsFollowTheConversionsWriting) {
    JapaneseNumberConverter converter;
    // Before any conversion no writing is set, so a helper returns an empty string.
    EXPECT_EQ(converter.type(), std::nullopt);
    EXPECT_EQ(converter.convertTens(u"25"), "");

    // Converting "1" in romaji sets the writing that the helpers below use.
    converter.convert(QStringLiteral("1"), ConvertType::romaji);
    EXPECT_EQ(converter.type(), ConvertType::romaji);
    EXPECT_EQ(converter.convertTens(u"25"), "ni jyuu go");
    EXPECT_EQ(converter.convertHundreds(u"600"), "roppyaku");
    // A four-digit group of zeros reads as nothing, and leading zeros are skipped, so "0012" reads
    // "jyuu ni".
    EXPECT_EQ(converter.convertThousands(u"0000"), "");
    EXPECT_EQ(converter.convertThousands(u"0012"), "jyuu ni");
    EXPECT_EQ(converter.convertLarge(u"10000"), "ichi man");
    // convertLarge answers the literal "nothing" for ten digits and for four, while five digits
    // such as "10000" read "ichi man".
    EXPECT_EQ(converter.convertLarge(u"1234567890"), "nothing");
    EXPECT_EQ(converter.convertLarge(u"1234"), "nothing");
    // Decimals are read one digit at a time, zero included, so "305" reads san, zero, go.
    EXPECT_EQ(converter.convertDecimals(u"305"), "san zero go");

    // setType switches the writing without running a conversion.
    converter.setType(ConvertType::kanji);
    EXPECT_EQ(converter.convertThousands(u"8000"), "八千");
    // Unlike "25", a single digit or a text with a non-digit gets no tens reading.
    EXPECT_EQ(converter.convertTens(u"2"), "");
    EXPECT_EQ(converter.convertTens(u"x5"), "");
}

TEST(JapaneseNumberConverter, HasTwentyOneReadingsPerWriting) {
    for (ConvertType type : {ConvertType::kanji, ConvertType::hiragana, ConvertType::romaji})
        EXPECT_EQ(JapaneseNumberConverter::readings(type).size(), 21);
    EXPECT_EQ(JapaneseNumberConverter::readings(ConvertType::hiragana).value("0"), "ゼロ");
    EXPECT_EQ(JapaneseNumberConverter::readings(ConvertType::romaji).value("10"), "jyuu");
    EXPECT_EQ(JapaneseNumberConverter::readings(ConvertType::kanji).value("100000000"), "億");
}

}  // namespace
