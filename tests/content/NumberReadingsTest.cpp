#include "ContentDatabase.h"
#include "ContentTestPaths.h"
#include "JapaneseNumberConverter.h"

#include <gtest/gtest.h>

namespace {

// The number trainer reads a typed number with the converter and the number
// rounds show the rows' readings: a learner must meet the same reading in both.
TEST(NumberRows, ReadAsTheNumberConverterReadsThem) {
    const ContentDatabase database(builtResources() / "kana_official.db", ContentDatabase::Mode::ReadOnly);
    JapaneseNumberConverter converter;
    const auto rows = database.rows("SELECT * FROM number ORDER BY id");
    ASSERT_FALSE(rows.empty());
    for (const ContentRow& row : rows) {
        const QString number = QString::number(row.integer("number").value_or(-1));
        const auto hiragana = converter.convert(number, ConvertType::hiragana);
        const auto romaji = converter.convert(number, ConvertType::romaji);
        ASSERT_TRUE(hiragana && romaji) << number.toStdString();
        EXPECT_EQ(hiragana->toStdString(), row.textOr("hiragana")) << number.toStdString();
        // The converter joins an all-zero group with a blank of its own ("ichi man ").
        EXPECT_EQ(romaji->simplified().toStdString(), row.textOr("romaji")) << number.toStdString();
    }
}

}  // namespace
