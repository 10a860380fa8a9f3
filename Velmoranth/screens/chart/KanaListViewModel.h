#pragma once

#include "KanaDataByType.h"
#include "KanaListSelection.h"
#include "KanaListType.h"

#include <QList>
#include <QSizeF>
#include <QString>

// What the kana chart shows and decides: three sections (basic, voiced and
// combined kana) of the grid its owner hands in, the script the tiles print,
// and what a tap on a tile does: in selection mode it picks or unpicks the
// kana, otherwise it asks for the hint panel. The owner sets the grid and the
// script and then reloads the chart; the model never fetches data.
class KanaListViewModel {
public:
    enum class TapResult { ignored, picked, unpicked, showHint };

    static constexpr int sectionCount = 3;
    static constexpr qreal tileHeight = 33;

    // The string key of a section's title.
    static QString sectionTitleKey(int section);
    // Tiles to a line: five for basic and voiced kana, three for combined.
    static int columns(int section);
    // A tile's size on a chart `chartWidth` wide: the width less the chart's
    // margin, shared out among the section's columns.
    static QSizeF tileSize(int section, qreal chartWidth);

    bool enableSelectionMode() const { return m_enableSelectionMode; }
    void setEnableSelectionMode(bool enable) { m_enableSelectionMode = enable; }
    KanaListType listType() const { return m_listType; }
    void setListType(KanaListType listType) { m_listType = listType; }
    const KanaDataByType& kanaListData() const { return m_kanaListData; }
    void setKanaListData(KanaDataByType data) { m_kanaListData = std::move(data); }

    const QList<KanaData>& list(int section) const;
    int itemCount(int section) const { return int(list(section).size()); }
    const KanaData& kana(int section, int row) const { return list(section).at(row); }

    const KanaListSelection& selection() const { return m_selection; }
    const QList<SelectedKana>& selectedKanas() const { return m_selection.selectedKanas(); }
    // Whether the tile shows as picked in the current script (selection mode only).
    bool showsPicked(int section, int row) const;

    TapResult selectKana(int section, int row);

private:
    bool m_enableSelectionMode = false;
    KanaListType m_listType = KanaListType::both;
    KanaDataByType m_kanaListData;
    KanaListSelection m_selection;
};
