#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

// One recorded answer; written once and never changed.
struct KanaTrain {
    // The store's row for this record; 0 until it has been saved.
    qint64 objectID = 0;
    float accuracyRate = 0.0f;
    qint64 count = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QString> kanaRow;
    std::optional<QString> kanaSection;
    qint32 questionCategory = 0;
    float responseDifferenceFromLastTrain = 0.0f;
    double responseTime = 0.0;
    qint16 sourceKind = 0;
    qint16 status = 0;
    qint16 targetKind = 0;
    qint16 testType = 0;
    std::optional<qint32> wordID;
};

// Its members are Qt values and optionals of them, all of which move by copying
// their bytes, so lists of records grow without copying each member.
Q_DECLARE_TYPEINFO(KanaTrain, Q_RELOCATABLE_TYPE);
