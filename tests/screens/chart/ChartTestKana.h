/*
 * Builds KanaData by hand for the chart tests: chartKana fills the fields the grid reads, and
 * three fixed kana stand for a basic, a voiced and a combined one.
 */
#pragma once

#include "KanaData.h"

#include <QString>

// Kana as the chart grid holds them, made by hand for the cell and panel tests.
inline KanaData chartKana(int index, const QString& romaji, const QString& hiragana, const QString& katakana,
                          const QString& row, const QString& section, const QString& type) {
    KanaData kana;
    kana.index = index;
    kana.romaji = romaji;
    kana.hiragana = hiragana;
    kana.katakana = katakana;
    kana.row = row;
    kana.section = section;
    kana.type = type;
    return kana;
}

inline KanaData basicA() {
    // Only this basic kana gets the kanji its two scripts grew from; the hint view tests read them
    // back.
    KanaData kana = chartKana(1, "a", "あ", "ア", "a", "origin", "kana");
    kana.hiraganaOrigin = "安";
    kana.katakanaOrigin = "阿";
    return kana;
}

inline KanaData voicedGa() {
    return chartKana(47, "ga", "が", "ガ", "a", "g", "diacritic");
}

inline KanaData combinedKya() {
    return chartKana(72, "kya", "きゃ", "キャ", "ya", "k", "digraph");
}
