/*
 * Checks svgName against pairs of text and expected name: each scalar becomes zero-led, lower-case
 * hex, and the pieces are joined with no separator.
 */
#include <gtest/gtest.h>

#include "svgName.h"

namespace {

struct NameCase {
    const char* text;
    const char* name;
};

// Labels each case by its expected name.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class SvgNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SvgNameTest, WritesEveryScalarAsZeroAndLowerCaseHex) {
    EXPECT_EQ(svgName(QString::fromUtf8(GetParam().text)), QString(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(KanaTexts, SvgNameTest,
                         ::testing::Values(NameCase{"あ", "03042"}, NameCase{"ア", "030a2"},
                                           NameCase{"きゃ", "0304d03083"},
                                           // Outside the basic plane a scalar is one name piece, not two.
                                           NameCase{"\xF0\xA0\x80\x8B", "02000b"}));

}  // namespace
