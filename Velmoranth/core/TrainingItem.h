#pragma once

#include "KanaData.h"
#include "Question.h"

#include <QList>
#include <QString>

#include <optional>

// What one recorded answer is about: the kana (by row and section) and
// category whose review state it moves, with the question's raw kinds.
struct TrainingItem {
    QString kanaRow;
    QString kanaSection;
    qint32 questionCategory = 0;
    std::optional<qint32> wordID;
    qint16 testType = 0;
    qint16 sourceKind = 0;
    qint16 targetKind = 0;

    // The item a question's answer is recorded against: its kana, or the kana
    // its word belongs to. None for the categories that are not recorded and
    // for a word whose kana is not among `allKanas`.
    static std::optional<TrainingItem> of(const Question& question, const QList<KanaData>& allKanas);

    // The kana a question is about: its own, or the one among `allKanas` its
    // word belongs to; none for other categories or an unknown kana.
    static const KanaData* kanaOf(const Question& question, const QList<KanaData>& allKanas);
};
