/*
 * Keeps picks in a list that is searched in order, matching a kana by its index together with the
 * recorded script.
 */
#include "KanaListSelection.h"

LangKind KanaListSelection::script(KanaListType listType) {
    return listType == KanaListType::katakana ? LangKind::katakana : LangKind::hiragana;
}

const SelectedKana* KanaListSelection::find(const KanaData& kana, LangKind script) const {
    for (const SelectedKana& entry : m_selectedKanas) {
        if (entry.kanaType == script && entry.kana.index == kana.index)
            return &entry;
    }
    return nullptr;
}

bool KanaListSelection::isPicked(const KanaData& kana, KanaListType listType) const {
    return find(kana, script(listType)) != nullptr;
}

bool KanaListSelection::toggle(const KanaData& kana, KanaListType listType) {
    const LangKind pickScript = script(listType);
    if (const SelectedKana* found = find(kana, pickScript)) {
        const QUuid id = found->id;
        // Removes by the entry's id rather than through the pointer, since the pointer points into
        // the list being changed.
        m_selectedKanas.removeIf([&id](const SelectedKana& entry) { return entry.id == id; });
        return false;
    }
    // New picks go at the end, which keeps the order they were picked in.
    m_selectedKanas << SelectedKana(kana, pickScript);
    return true;
}
