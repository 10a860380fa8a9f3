#pragma once

#include "KanaData.h"
#include "LangKind.h"

#include <QList>

// The kanas of `kanas`, in order, learned in the script `kind`: the hiragana
// flag for hiragana, the katakana flag for any other kind.
QList<KanaData> learnedKanas(LangKind kind, const QList<KanaData>& kanas);

// The share, from 0 to 1, of the lesson named by `kana` that is learned in
// the script `kind`. `kanas` is the list of one kind of kana the lesson comes
// from (one list of a KanaDataByType); the lesson's group is the naming
// kana's sameGroupKanas() within it. Reads the learned flags, changes nothing.
float lessonProgress(const QList<KanaData>& kanas, const KanaData& kana, LangKind kind);
