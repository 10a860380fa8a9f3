/*
 * Checks scriptSlips, which scans text for characters written in the other Chinese script than the
 * one given, and formIn, which maps a character to a script's form. Each parameterized case gives
 * text, the script it should be in, and the written characters expected back, in the order they
 * appear. Characters both scripts share, characters right for two different words, Japanese forms,
 * a character quoted on its own and broken UTF-8 are all expected to report nothing.
 */
#include "ChineseScripts.h"

#include <gtest/gtest.h>

namespace {

struct ScriptCase {
    const char* name;
    const char* text;
    ChineseScript script;
    std::vector<std::string> reported;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.name;
}

class ScriptRule : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptRule, ReportsOnlyTheOtherScriptsForms) {
    const ScriptCase& c = GetParam();
    std::vector<std::string> written;
    // Only the written field is compared, so the order of slips in the text is part of the
    // expectation.
    for (const ScriptSlip& slip : scriptSlips(c.text, c.script))
        written.push_back(slip.written);
    EXPECT_EQ(written, c.reported);
}

constexpr ChineseScript kBase = ChineseScript::Simplified;
constexpr ChineseScript kTc = ChineseScript::Traditional;

// The last argument turns each case's name into the test name, so names must be unique and made of
// valid test-name characters.
INSTANTIATE_TEST_SUITE_P(
    Content, ScriptRule,
    testing::Values(ScriptCase{"SimplifiedInTraditional", "暫時無法讀取复習紀錄，这些", kTc, {"复", "这"}},
                    ScriptCase{"TraditionalInSimplified", "暂时无法读取复习记錄，說明", kBase, {"錄", "說"}},
                    ScriptCase{"EachScriptItsOwn", "暂时无法读取复习记录", kBase, {}},
                    ScriptCase{"TraditionalItsOwn", "暫時無法讀取複習紀錄", kTc, {}},
                    ScriptCase{"SharedCharacters", "日本人写日本", kTc, {}},
                    ScriptCase{"WrittenByBothScripts", "后来的皇后", kTc, {}},
                    ScriptCase{"TaiwanVariant", "推向高峰", kTc, {}},
                    ScriptCase{"JapaneseFormsInTraditional", "日語的「机」是書桌；「寿司」", kTc, {}},
                    ScriptCase{"JapaneseFormsInSimplified", "“腕時計（うでどけい）”", kBase, {}},
                    ScriptCase{"CharacterQuotedAlone", "“駅”是“驛”在日本的简化写法", kBase, {}},
                    ScriptCase{"CharacterInAWord", "古时的驛站", kBase, {"驛"}},
                    ScriptCase{"BrokenUtf8", "\xe8\xbf", kTc, {}}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// formIn gives the form the named script writes for a character of the other script, and nullopt
// for a character already in that script.
TEST(ScriptRule, NamesTheFormTheScriptWrites) {
    const std::vector<ScriptSlip> slips = scriptSlips("这", kTc);
    ASSERT_EQ(slips.size(), 1u);
    EXPECT_EQ(slips[0].form, "這");
    EXPECT_EQ(formIn(kBase, U'說'), U'说');
    EXPECT_EQ(formIn(kBase, U'说'), std::nullopt);
}

}  // namespace
