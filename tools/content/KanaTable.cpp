/*
 * Looks up kana spellings against entries built from the kana table rows; each entry holds an id,
 * its romaji, and its hiragana and katakana spellings. Most queries rest on longestMatch, which
 * finds the entry whose spelling in the chosen script is the longest prefix of a text. leadingKana
 * returns that entry's id, and romaji applies it repeatedly along a whole spelling, joining each
 * entry's romaji. foreignCharacters and moraCount work character by character instead.
 */
#include "KanaTable.h"

#include "Utf8.h"

#include <algorithm>

namespace {

const std::u32string& spellingIn(const KanaTable::Entry& entry, KanaScript script) {
    return script == KanaScript::Hiragana ? entry.hiragana : entry.katakana;
}

bool isSmallY(char32_t c) {
    return std::u32string_view(U"ゃゅょャュョ").find(c) != std::u32string_view::npos;
}

}  // namespace

KanaTable::KanaTable(std::vector<Entry> entries) : m_entries(std::move(entries)) {}

KanaTable KanaTable::fromRows(const std::vector<ContentRow>& kanaRows) {
    std::vector<Entry> entries;
    for (const ContentRow& row : kanaRows) {
        const auto hiragana = decodeUtf8(row.textOr("hiragana"));
        const auto katakana = decodeUtf8(row.textOr("katakana"));
        // Rows without valid, non-empty hiragana and katakana are dropped. As a result, every
        // entry has a non-empty spelling in both scripts, and longestMatch never matches an empty
        // prefix. A missing id becomes 0.
        if (!hiragana || !katakana || hiragana->empty() || katakana->empty())
            continue;
        entries.push_back({row.integer("id").value_or(0), row.textOr("romaji"), *hiragana, *katakana});
    }
    return KanaTable(std::move(entries));
}

const KanaTable::Entry* KanaTable::find(std::int64_t id) const {
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
    return found == m_entries.end() ? nullptr : &*found;
}

const KanaTable::Entry* KanaTable::longestMatch(std::u32string_view text, KanaScript script) const {
    const Entry* best = nullptr;
    for (const Entry& entry : m_entries) {
        const std::u32string& kana = spellingIn(entry, script);
        // On equal length the earlier entry stays, since only a strictly longer spelling replaces
        // it.
        if (text.substr(0, kana.size()) == kana && (!best || kana.size() > spellingIn(*best, script).size()))
            best = &entry;
    }
    return best;
}

std::optional<std::int64_t> KanaTable::leadingKana(std::u32string_view spelling, KanaScript script) const {
    if (const Entry* entry = longestMatch(spelling, script))
        return entry->id;
    return std::nullopt;
}

std::u32string KanaTable::foreignCharacters(std::u32string_view spelling, KanaScript script) const {
    std::u32string foreign;
    for (char32_t c : spelling) {
        // A character is known if it occurs anywhere inside any entry's spelling in that script.
        // Unknown characters are kept in order, duplicates included.
        const bool known = c == kLongVowelMark || std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
                               return spellingIn(e, script).find(c) != std::u32string::npos;
                           });
        if (!known)
            foreign.push_back(c);
    }
    return foreign;
}

std::optional<std::string> KanaTable::romaji(std::u32string_view spelling, KanaScript script) const {
    std::string result;
    while (!spelling.empty()) {
        if (spelling.front() == kLongVowelMark) {
            // The long vowel mark repeats the last romaji letter, so "ka" followed by the mark
            // becomes "kaa". When the mark comes first, or follows a non-vowel such as "n", the
            // spelling has no romaji.
            if (result.empty() || std::string_view("aiueo").find(result.back()) == std::string_view::npos)
                return std::nullopt;
            result += result.back();
            spelling.remove_prefix(1);
            continue;
        }
        const Entry* entry = longestMatch(spelling, script);
        // A position that no entry matches makes the whole spelling unreadable.
        if (!entry)
            return std::nullopt;
        result += entry->romaji;
        spelling.remove_prefix(spellingIn(*entry, script).size());
    }
    return result;
}

int KanaTable::moraCount(std::u32string_view spelling) {
    // Counts every character except small ゃゅょャュョ, which join the kana before them; for example,
    // "きょう" counts 2, while a small っ or the long vowel mark counts as one each.
    return static_cast<int>(std::count_if(spelling.begin(), spelling.end(), [](char32_t c) { return !isSmallY(c); }));
}
