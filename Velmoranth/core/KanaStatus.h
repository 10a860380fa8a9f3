#pragma once

#include "KanaData.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// The review state of one kana in one question category; in the word
// category, of one word of the kana.
struct KanaStatus {
    // The store's row for this record; 0 until it has been saved.
    qint64 objectID = 0;
    std::optional<QDateTime> createdAt;
    qint16 cycle = 0;
    std::optional<QString> kanaRow;
    std::optional<QString> kanaSection;
    std::optional<QDateTime> lastLearningDate;
    std::optional<QDateTime> nextLearningDate;
    qint32 questionCategory = 0;
    qint16 skillLevel = 0;
    qint32 sourceKind = 0;
    qint32 targetKind = 0;
    std::optional<qint32> wordID;

    // The kana the record is about: the first of the shared reader's kanas, or
    // of `allKanas`, with its row and section. None when the content no longer
    // has that kana.
    std::optional<KanaData> kanaData() const;
    std::optional<KanaData> kanaData(const QList<KanaData>& allKanas) const;
};

// Its members are Qt values and optionals of them, all of which move by copying
// their bytes, so lists of records grow without copying each member.
Q_DECLARE_TYPEINFO(KanaStatus, Q_RELOCATABLE_TYPE);
