#pragma once

#include "KanaData.h"
#include "LangKind.h"

#include <QString>

// One lesson: the script it teaches (hiragana or katakana) and the kana that
// names its group (the one in column "a", "ya" for combined kana); the group
// itself is kana.sameGroupKanas().
struct KanaPresent {
    LangKind type;
    KanaData kana;

    // The naming kana written in the lesson's script.
    QString kanaText() const { return type == LangKind::hiragana ? kana.hiragana : kana.katakana; }

    bool operator==(const KanaPresent&) const = default;
};
