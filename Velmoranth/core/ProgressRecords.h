#pragma once

#include "KanaStatus.h"
#include "KanaTrain.h"
#include "TrainRecords.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class StoreConnection;
class StoreStatement;

// Reads and writes the progress store's records over one connection. Every
// read gives none when the store fails, so that callers can tell a failure
// from an empty answer; every list comes newest first.
class ProgressRecords {
public:
    explicit ProgressRecords(StoreConnection& connection) : m_connection(connection) {}

    std::optional<TrainRecords> trainRecords(const QString& row, const QString& section, qint32 category);
    std::optional<qint64> rightTrainCount(const QString& row, const QString& section, qint32 category);
    // With `wordID`, only the records of that word.
    std::optional<QList<KanaStatus>> kanaStatuses(const QString& row, const QString& section, qint32 category,
                                                  std::optional<qint32> wordID = std::nullopt);
    std::optional<QList<KanaStatus>> learnedWordStatuses();
    std::optional<QList<KanaStatus>> weakWordStatuses();
    std::optional<QList<KanaStatus>> dueKanaStatuses(const QDateTime& now);
    // How many dueKanaStatuses would give, without reading them.
    std::optional<qint64> dueKanaStatusCount(const QDateTime& now);

    // Writes the record and sets its objectID; false on a failure.
    bool insert(KanaTrain& train);
    // Inserts a new record (objectID 0) or replaces the stored one.
    bool save(KanaStatus& status);
    bool deleteAll();

private:
    std::optional<QList<KanaStatus>> statuses(const QString& predicate, const std::function<void(StoreStatement&)>& bind);

    StoreConnection& m_connection;
};
