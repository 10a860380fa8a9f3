#pragma once

#include "KanaData.h"
#include "LangKind.h"

// One lesson: the script it teaches (hiragana or katakana) and a kana of its
// group; the group itself is kana.sameGroupKanas().
struct KanaPresent {
    LangKind type;
    KanaData kana;
};
