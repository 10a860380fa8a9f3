#pragma once

#include <QString>

// What a chart tile prints for one kana: the kana in one script, or its
// hiragana, a blank and its katakana, the blank and the katakana set smaller
// and dimmer from `secondaryStart` on for `secondaryLength` characters.
struct KanaTileText {
    QString text;
    int secondaryStart = 0;
    int secondaryLength = 0;

    bool operator==(const KanaTileText&) const = default;
};
