#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "KanaData.h"
#include "KanaDataByType.h"
#include "KanaListType.h"

// What the handwriting screen shows: one kana of the chart in one script,
// and the walk to its neighbours by content id.
class StrokeViewModel : public QObject {
    Q_OBJECT
public:
    explicit StrokeViewModel(const KanaDataByType& grid, QObject* parent = nullptr);

    // The basic then the voiced kana of the chart grid, without the digraphs
    // and without the grid's blank cells, which have nothing to write.
    static QList<KanaData> reachableKanas(const KanaDataByType& grid);

    const QList<KanaData>& allKanas() const { return m_allKanas; }

    const std::optional<KanaData>& currentKana() const { return m_currentKana; }
    // Every assignment of a kana is announced, also of the one already shown.
    void setCurrentKana(const std::optional<KanaData>& kana);

    KanaListType currentKanaType() const { return m_currentKanaType; }
    // Every assignment is announced; the screen is only ever given hiragana or
    // katakana.
    void setCurrentKanaType(KanaListType type);

    // The kana whose content id is the current one plus `step`; none when no
    // kana is shown or none of allKanas carries that id.
    std::optional<KanaData> neighbour(int step) const;
    // Moves to neighbour(step); false, changing nothing, when there is none.
    bool stepBy(int step);

    // The text written in the current script, and its drawing's resource name.
    QString currentText() const;
    QString drawingName() const;

    // The script switch's segment for the current script, and the script of a
    // segment the learner chose (none for an index the switch does not have).
    int segmentIndex() const;
    static std::optional<KanaListType> kanaTypeForSegment(int index);

signals:
    void currentKanaChanged();
    void currentKanaTypeChanged();

private:
    QList<KanaData> m_allKanas;
    std::optional<KanaData> m_currentKana;
    KanaListType m_currentKanaType = KanaListType::hiragana;
};
