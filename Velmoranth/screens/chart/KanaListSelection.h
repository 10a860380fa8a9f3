#pragma once

#include "KanaData.h"
#include "KanaListType.h"
#include "LangKind.h"
#include "SelectedKana.h"

#include <QList>

// The kanas picked on a chart in selection mode, in the order they were
// picked. A kana can be picked once per script; a pick made while the chart
// shows both scripts counts as hiragana.
class KanaListSelection {
public:
    // The script a pick records when the chart shows `listType`.
    static LangKind script(KanaListType listType);

    const QList<SelectedKana>& selectedKanas() const { return m_selectedKanas; }
    bool isEmpty() const { return m_selectedKanas.isEmpty(); }

    // Picks `kana` in the script of `listType`, or takes that pick back when it
    // is there; true when the kana is picked afterwards.
    bool toggle(const KanaData& kana, KanaListType listType);
    bool isPicked(const KanaData& kana, KanaListType listType) const;

private:
    const SelectedKana* find(const KanaData& kana, LangKind script) const;

    QList<SelectedKana> m_selectedKanas;
};
