/*
 * Keeps the chart's writable kana, the kana being shown and its script, and announces each
 * assignment by signal. stepBy moves through neighbour, which searches allKanas by index, and
 * currentText, drawingName and segmentIndex all read the current kana and script, so they change
 * only after a setter or stepBy.
 */
#include "StrokeViewModel.h"

#include "svgName.h"

StrokeViewModel::StrokeViewModel(const KanaDataByType& grid, QObject* parent)
    : QObject(parent), m_allKanas(reachableKanas(grid)) {}

QList<KanaData> StrokeViewModel::reachableKanas(const KanaDataByType& grid) {
    QList<KanaData> kanas;
    // The basic list is read first, then the voiced one, so allKanas keeps that order.
    for (const QList<KanaData>* list : {&grid.origin, &grid.diacritic}) {
        for (const KanaData& kana : *list) {
            if (!kana.isBlankCell())
                kanas.append(kana);
        }
    }
    return kanas;
}

void StrokeViewModel::setCurrentKana(const std::optional<KanaData>& kana) {
    m_currentKana = kana;
    emit currentKanaChanged();
}

void StrokeViewModel::setCurrentKanaType(KanaListType type) {
    m_currentKanaType = type;
    emit currentKanaTypeChanged();
}

std::optional<KanaData> StrokeViewModel::neighbour(int step) const {
    if (!m_currentKana)
        return std::nullopt;
    // The neighbour is found by index and not by list position: with indexes 5 and 7 only, a step
    // of 1 from 5 finds nothing.
    const int target = m_currentKana->index + step;
    for (const KanaData& kana : m_allKanas) {
        if (kana.index == target)
            return kana;
    }
    return std::nullopt;
}

bool StrokeViewModel::stepBy(int step) {
    std::optional<KanaData> next = neighbour(step);
    if (!next)
        return false;
    setCurrentKana(next);
    return true;
}

QString StrokeViewModel::currentText() const {
    if (!m_currentKana)
        return {};
    // Any script other than hiragana reads the katakana text.
    return m_currentKanaType == KanaListType::hiragana ? m_currentKana->hiragana : m_currentKana->katakana;
}

QString StrokeViewModel::drawingName() const {
    return svgName(currentText()) + "_anim";
}

int StrokeViewModel::segmentIndex() const {
    // Every script but hiragana maps to segment 1, the same way currentText picks katakana.
    return m_currentKanaType == KanaListType::hiragana ? 0 : 1;
}

std::optional<KanaListType> StrokeViewModel::kanaTypeForSegment(int index) {
    switch (index) {
        case 0:
            return KanaListType::hiragana;
        case 1:
            return KanaListType::katakana;
        default:
            return std::nullopt;
    }
}
