/*
 * Answers the chart's lookups, tile geometry and tap outcomes from the model's state; a tap
 * changes the selection only in selection mode.
 */
#include "KanaListViewModel.h"

#include "kanaListMargin.h"

#include <array>

QString KanaListViewModel::sectionTitleKey(int section) {
    static const std::array<QString, sectionCount> keys{"title.monographs", "title.diacritics", "title.digraphs"};
    // std::array::at throws std::out_of_range for a section outside 0 to 2.
    return keys.at(section);
}

int KanaListViewModel::columns(int section) {
    return section == 2 ? 3 : 5;
}

QSizeF KanaListViewModel::tileSize(int section, qreal chartWidth) {
    // With 300 pixels left after the margin, a section-0 tile is 60 wide and a section-2 tile is
    // 100 wide; the height is always tileHeight.
    return QSizeF((chartWidth - kanaListMargin) / columns(section), tileHeight);
}

const QList<KanaData>& KanaListViewModel::list(int section) const {
    switch (section) {
    case 0: return m_kanaListData.origin;
    case 1: return m_kanaListData.diacritic;
    default: return m_kanaListData.digraph;
    }
}

bool KanaListViewModel::showsPicked(int section, int row) const {
    return m_enableSelectionMode && m_selection.isPicked(kana(section, row), m_listType);
}

KanaListViewModel::TapResult KanaListViewModel::selectKana(int section, int row) {
    const KanaData& tapped = kana(section, row);
    // A blank cell does nothing in either mode.
    if (tapped.isBlankCell())
        return TapResult::ignored;
    if (!m_enableSelectionMode)
        return TapResult::showHint;
    return m_selection.toggle(tapped, m_listType) ? TapResult::picked : TapResult::unpicked;
}
