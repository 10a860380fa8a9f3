#pragma once

#include "KanaData.h"
#include "LangKind.h"

#include <QUuid>

// A kana picked on the kana chart, with the script it was picked in. Every
// pick gets an identity of its own.
struct SelectedKana {
    SelectedKana(KanaData kana, LangKind kanaType);

    QUuid id;
    KanaData kana;
    LangKind kanaType;
};
