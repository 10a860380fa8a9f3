#pragma once

#include "ContentRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class KanaScript { Hiragana, Katakana };

// The kana of the content table, for reading word spellings: which kana a
// spelling begins with, whether it uses only the table's kana, its romaji.
class KanaTable {
public:
    struct Entry {
        std::int64_t id = 0;
        std::string romaji;
        std::u32string hiragana;
        std::u32string katakana;
    };

    static constexpr char32_t kLongVowelMark = U'ー';

    explicit KanaTable(std::vector<Entry> entries);
    // Rows of the table "kana"; rows whose texts are not valid UTF-8 are left out.
    static KanaTable fromRows(const std::vector<ContentRow>& kanaRows);

    const Entry* find(std::int64_t id) const;
    // The longest kana of the table that the spelling starts with.
    std::optional<std::int64_t> leadingKana(std::u32string_view spelling, KanaScript script) const;
    // The characters of the spelling that no kana of the table (or ー) has.
    std::u32string foreignCharacters(std::u32string_view spelling, KanaScript script) const;
    // Kana by kana, the longest match first, ー repeating the vowel before it.
    std::optional<std::string> romaji(std::u32string_view spelling, KanaScript script) const;
    // Every character is a mora except the small ya, yu and yo of a digraph.
    static int moraCount(std::u32string_view spelling);

private:
    const Entry* longestMatch(std::u32string_view text, KanaScript script) const;

    std::vector<Entry> m_entries;
};
