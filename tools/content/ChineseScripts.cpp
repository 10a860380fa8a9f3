/*
 * Finds the characters in UTF-8 text that belong only to the other Chinese script. formIn() looks
 * a character up in one of two maps, each built once from the flat kSimplifiedOnly or
 * kTraditionalOnly list. scriptSlips() decodes the text and reports each hit, except a character
 * standing alone between a matching pair of quotes.
 */
#include "ChineseScripts.h"

#include "ChineseScriptForms.h"
#include "Utf8.h"

#include <map>
#include <unordered_map>

namespace {

// The flat list alternates a character and its form. emplace() keeps the first pair when a
// character appears twice.
std::unordered_map<char32_t, char32_t> pairs(std::u32string_view flat) {
    std::unordered_map<char32_t, char32_t> map;
    for (size_t i = 0; i < flat.size(); i += 2)
        map.emplace(flat[i], flat[i + 1]);
    return map;
}

bool quotedAlone(const std::u32string& text, size_t i) {
    static const std::map<char32_t, char32_t> kQuotes = {{U'“', U'”'}, {U'‘', U'’'}, {U'「', U'」'}, {U'『', U'』'}};
    // The character needs a neighbour on each side: an opening quote just before it and its own
    // closing quote just after it, as in “驛”.
    if (i == 0 || i + 1 >= text.size())
        return false;
    const auto quote = kQuotes.find(text[i - 1]);
    return quote != kQuotes.end() && quote->second == text[i + 1];
}

}  // namespace

std::optional<char32_t> formIn(ChineseScript script, char32_t c) {
    static const std::unordered_map<char32_t, char32_t> simplifiedOnly = pairs(kSimplifiedOnly);
    static const std::unordered_map<char32_t, char32_t> traditionalOnly = pairs(kTraditionalOnly);
    // Traditional text is checked against the Simplified-only map, and Simplified text against the
    // Traditional-only map.
    const auto& foreign = script == ChineseScript::Traditional ? simplifiedOnly : traditionalOnly;
    const auto found = foreign.find(c);
    if (found == foreign.end())
        return std::nullopt;
    return found->second;
}

std::vector<ScriptSlip> scriptSlips(const std::string& text, ChineseScript script) {
    // Text that does not decode as UTF-8 gives no slips.
    const std::u32string points = decodeUtf8(text).value_or(U"");
    std::vector<ScriptSlip> slips;
    for (size_t i = 0; i < points.size(); ++i) {
        if (const auto form = formIn(script, points[i]); form && !quotedAlone(points, i))
            slips.push_back({encodeUtf8(std::u32string{points[i]}), encodeUtf8(std::u32string{*form})});
    }
    return slips;
}
