/*
 * Maps each language kind to its translated title and to the words-table column holding a word in
 * that kind.
 */
#include "LangKind.h"

#include "ContentSchema.h"
#include "Strings.h"

namespace {

const char* titleKey(LangKind kind) {
    switch (kind) {
    case LangKind::romaji: return "title.romaji";
    case LangKind::hiragana: return "title.hiragana";
    case LangKind::chinese: return "title.kanji";
    case LangKind::katakana: return "title.katakana";
    case LangKind::pinyin: return "title.pinyin";
    case LangKind::source: return "title.etymology";
    case LangKind::english: return "title.english";
    case LangKind::phonetic_symbol: return "title.phonetic_symbol";
    }
    // Reached only for a value outside the enum; gives an empty key.
    return "";
}

}  // namespace

QString LangKind::title() const {
    return vl::Strings::text(titleKey(*this));
}

vl::OptionalTextColumn LangKind::column() const {
    namespace words = ContentSchema::words;
    switch (m_value) {
    // Romaji and english share the romaji column, made nullable with orNull so every case returns
    // the same column type.
    case romaji:
    case english: return words::romaji.orNull();
    case hiragana: return words::hiragana;
    case chinese: return words::kanji;
    case katakana: return words::katakana;
    // Pinyin and phonetic symbol share the pinyin column.
    case pinyin:
    case phonetic_symbol: return words::pinyin;
    case source: return words::significance;
    }
    // Reached only for a value outside the enum, such as one cast from an unchecked raw number.
    return words::romaji.orNull();
}
