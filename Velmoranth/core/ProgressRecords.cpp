/*
 * Runs the progress store's queries and writes for KanaTrain and KanaStatus records over the
 * connection it was given. Shared SQL fragments (column lists, ordering, the kana filter, the due
 * rule) are put together into statements, bound through small helpers and stepped row by row. Each
 * row is turned into a record by column position. Stored dates are milliseconds since 1970 and
 * absent values are NULL. Every read returns none as soon as a step fails.
 */
#include "ProgressRecords.h"

#include "StoreConnection.h"

namespace {

// The order of these columns is the order statusAt reads by index, so a column added here must
// also be read there at the matching position.
const QString statusColumns = QStringLiteral(
    "id, createdAt, cycle, kanaRow, kanaSection, lastLearningDate, nextLearningDate, questionCategory, "
    "skillLevel, sourceKind, targetKind, wordID");
// Read by trainAt by position, in this order.
const QString trainColumns = QStringLiteral(
    "id, accuracyRate, count, createdAt, kanaRow, kanaSection, questionCategory, "
    "responseDifferenceFromLastTrain, responseTime, sourceKind, status, targetKind, testType, wordID");
// id breaks ties between records made in the same millisecond, so the newest-first order and the
// LIMIT 1 pick are always the same.
const QString newestFirst = QStringLiteral(" ORDER BY createdAt DESC, id DESC");
// Fills placeholders ?1 to ?3 through bindKana, so queries that add a condition of their own start
// at ?4.
const QString byKana = QStringLiteral("kanaRow = ?1 AND kanaSection = ?2 AND questionCategory = ?3");
// With the values bindDue gives (?1 = 2, ?2 = now, ?3 = 8), a record with cycle 3 and
// nextLearningDate an hour ago is due, one with cycle 9 never is, and one with no nextLearningDate
// is not, since comparing NULL matches nothing.
const QString due =
    QStringLiteral("((skillLevel < ?1 AND nextLearningDate <= ?2) OR (nextLearningDate <= ?2)) AND (cycle <= ?3)");

void bindDue(StoreStatement& statement, const QDateTime& now) {
    statement.bind(1, qint64(2)).bind(2, now.toMSecsSinceEpoch()).bind(3, qint64(8));
}

// An absent date is stored as NULL rather than as 0, so it cannot be mistaken for the first moment
// of 1970.
std::optional<qint64> toStore(const std::optional<QDateTime>& date) {
    if (!date)
        return std::nullopt;
    return date->toMSecsSinceEpoch();
}

std::optional<QDateTime> fromStore(const std::optional<qint64>& milliseconds) {
    if (!milliseconds)
        return std::nullopt;
    // Read back in UTC: the instant is kept, but not the time zone the date was written in.
    return QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::UTC);
}

std::optional<qint32> optionalInt32(const std::optional<qint64>& value) {
    if (!value)
        return std::nullopt;
    return qint32(*value);
}

std::optional<qint64> optionalInt64(const std::optional<qint32>& value) {
    if (!value)
        return std::nullopt;
    return qint64(*value);
}

// Column indices follow statusColumns; the casts narrow the 64-bit store values to the record's
// field sizes.
KanaStatus statusAt(const StoreStatement& row) {
    KanaStatus status;
    status.objectID = row.intColumn(0);
    status.createdAt = fromStore(row.optionalIntColumn(1));
    status.cycle = qint16(row.intColumn(2));
    status.kanaRow = row.optionalTextColumn(3);
    status.kanaSection = row.optionalTextColumn(4);
    status.lastLearningDate = fromStore(row.optionalIntColumn(5));
    status.nextLearningDate = fromStore(row.optionalIntColumn(6));
    status.questionCategory = qint32(row.intColumn(7));
    status.skillLevel = qint16(row.intColumn(8));
    status.sourceKind = qint32(row.intColumn(9));
    status.targetKind = qint32(row.intColumn(10));
    status.wordID = optionalInt32(row.optionalIntColumn(11));
    return status;
}

KanaTrain trainAt(const StoreStatement& row) {
    KanaTrain train;
    train.objectID = row.intColumn(0);
    train.accuracyRate = float(row.doubleColumn(1));
    train.count = row.intColumn(2);
    train.createdAt = fromStore(row.optionalIntColumn(3));
    train.kanaRow = row.optionalTextColumn(4);
    train.kanaSection = row.optionalTextColumn(5);
    train.questionCategory = qint32(row.intColumn(6));
    train.responseDifferenceFromLastTrain = float(row.doubleColumn(7));
    train.responseTime = row.doubleColumn(8);
    train.sourceKind = qint16(row.intColumn(9));
    train.status = qint16(row.intColumn(10));
    train.targetKind = qint16(row.intColumn(11));
    train.testType = qint16(row.intColumn(12));
    train.wordID = optionalInt32(row.optionalIntColumn(13));
    return train;
}

void bindKana(StoreStatement& statement, const QString& row, const QString& section, qint32 category) {
    statement.bind(1, row).bind(2, section).bind(3, qint64(category));
}

// A count query returns one row when it runs, so getting no row at all is treated as a failure,
// not as zero.
std::optional<qint64> countOf(StoreStatement statement) {
    if (statement.step() != StoreStatement::Step::row)
        return std::nullopt;
    return statement.intColumn(0);
}

}  // namespace

// Runs two queries: the newest matching record first, then how many match. When nothing matches it
// returns the default TrainRecords without running the count.
std::optional<TrainRecords> ProgressRecords::trainRecords(const QString& row, const QString& section,
                                                          qint32 category) {
    StoreStatement newest = m_connection.prepare(
        QStringLiteral("SELECT %1 FROM KanaTrain WHERE %2%3 LIMIT 1").arg(trainColumns, byKana, newestFirst));
    bindKana(newest, row, section, category);
    TrainRecords records;
    switch (newest.step()) {
    case StoreStatement::Step::error:
        return std::nullopt;
    case StoreStatement::Step::done:
        return records;
    case StoreStatement::Step::row:
        records.newest = trainAt(newest);
        break;
    }
    // The count repeats the same filter and binding, so it counts exactly the records among which
    // newest was chosen.
    StoreStatement count = m_connection.prepare(QStringLiteral("SELECT count(*) FROM KanaTrain WHERE %1").arg(byKana));
    bindKana(count, row, section, category);
    const std::optional<qint64> total = countOf(std::move(count));
    if (!total)
        return std::nullopt;
    records.count = *total;
    return records;
}

// Counts the matching records whose status is 0.
std::optional<qint64> ProgressRecords::rightTrainCount(const QString& row, const QString& section, qint32 category) {
    StoreStatement count =
        m_connection.prepare(QStringLiteral("SELECT count(*) FROM KanaTrain WHERE %1 AND status = ?4").arg(byKana));
    bindKana(count, row, section, category);
    count.bind(4, qint64(0));
    return countOf(std::move(count));
}

std::optional<QList<KanaStatus>> ProgressRecords::kanaStatuses(const QString& row, const QString& section,
                                                               qint32 category, std::optional<qint32> wordID) {
    // With no wordID only ?1 to ?3 are bound. With a wordID the extra condition takes ?4.
    if (!wordID)
        return statuses(byKana, [&](StoreStatement& statement) { bindKana(statement, row, section, category); });
    return statuses(byKana + QStringLiteral(" AND wordID = ?4"), [&](StoreStatement& statement) {
        bindKana(statement, row, section, category);
        statement.bind(4, qint64(*wordID));
    });
}

std::optional<QList<KanaStatus>> ProgressRecords::learnedWordStatuses() {
    // The predicate has no placeholders, so the binder does nothing.
    return statuses(QStringLiteral("wordID IS NOT NULL"), [](StoreStatement&) {});
}

std::optional<QList<KanaStatus>> ProgressRecords::weakWordStatuses() {
    // Keeps the word records with skillLevel 0 or 1.
    return statuses(QStringLiteral("skillLevel < ?1 AND wordID IS NOT NULL"),
                    [](StoreStatement& statement) { statement.bind(1, qint64(2)); });
}

std::optional<QList<KanaStatus>> ProgressRecords::dueKanaStatuses(const QDateTime& now) {
    return statuses(due, [&](StoreStatement& statement) { bindDue(statement, now); });
}

std::optional<qint64> ProgressRecords::dueKanaStatusCount(const QDateTime& now) {
    // Uses the same predicate and bindDue as dueKanaStatuses, so the two agree as long as nothing
    // is written between the calls.
    StoreStatement count = m_connection.prepare(QStringLiteral("SELECT count(*) FROM KanaStatus WHERE %1").arg(due));
    bindDue(count, now);
    return countOf(std::move(count));
}

// Puts the SELECT together from the column list, the caller's predicate and the newest-first
// order, then lets the caller's binder fill its placeholders before the first step. An error on
// any step throws away the rows already read and returns none.
std::optional<QList<KanaStatus>> ProgressRecords::statuses(const QString& predicate,
                                                           const std::function<void(StoreStatement&)>& bind) {
    StoreStatement statement = m_connection.prepare(
        QStringLiteral("SELECT %1 FROM KanaStatus WHERE %2%3").arg(statusColumns, predicate, newestFirst));
    bind(statement);
    QList<KanaStatus> found;
    for (;;) {
        switch (statement.step()) {
        case StoreStatement::Step::row:
            found.append(statusAt(statement));
            break;
        case StoreStatement::Step::done:
            return found;
        case StoreStatement::Step::error:
            return std::nullopt;
        }
    }
}

// The record's own objectID is not written; the store assigns the id, and it is copied back only
// after the insert succeeds.
bool ProgressRecords::insert(KanaTrain& train) {
    StoreStatement statement = m_connection.prepare(QStringLiteral(
        "INSERT INTO KanaTrain (accuracyRate, count, createdAt, kanaRow, kanaSection, questionCategory, "
        "responseDifferenceFromLastTrain, responseTime, sourceKind, status, targetKind, testType, wordID) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)"));
    statement.bind(1, double(train.accuracyRate))
        .bind(2, train.count)
        .bind(3, toStore(train.createdAt))
        .bind(4, train.kanaRow)
        .bind(5, train.kanaSection)
        .bind(6, qint64(train.questionCategory))
        .bind(7, double(train.responseDifferenceFromLastTrain))
        .bind(8, train.responseTime)
        .bind(9, qint64(train.sourceKind))
        .bind(10, qint64(train.status))
        .bind(11, qint64(train.targetKind))
        .bind(12, qint64(train.testType))
        .bind(13, optionalInt64(train.wordID));
    if (!statement.run())
        return false;
    train.objectID = m_connection.lastInsertID();
    return true;
}

bool ProgressRecords::save(KanaStatus& status) {
    StoreStatement statement = m_connection.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO KanaStatus (id, createdAt, cycle, kanaRow, kanaSection, lastLearningDate, "
        "nextLearningDate, questionCategory, skillLevel, sourceKind, targetKind, wordID) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"));
    // An objectID of 0 is bound as NULL, so the INTEGER PRIMARY KEY gets a fresh id. Any other
    // value replaces the row that has that id.
    statement.bind(1, status.objectID ? std::optional<qint64>(status.objectID) : std::nullopt)
        .bind(2, toStore(status.createdAt))
        .bind(3, qint64(status.cycle))
        .bind(4, status.kanaRow)
        .bind(5, status.kanaSection)
        .bind(6, toStore(status.lastLearningDate))
        .bind(7, toStore(status.nextLearningDate))
        .bind(8, qint64(status.questionCategory))
        .bind(9, qint64(status.skillLevel))
        .bind(10, qint64(status.sourceKind))
        .bind(11, qint64(status.targetKind))
        .bind(12, optionalInt64(status.wordID));
    if (!statement.run())
        return false;
    // Read back so that a new record learns its id; a replaced row keeps the id it was given.
    status.objectID = m_connection.lastInsertID();
    return true;
}

bool ProgressRecords::deleteAll() {
    // Clears KanaLesson as well, although no method here reads it; all three statements go to one
    // exec call.
    return m_connection.exec(QStringLiteral("DELETE FROM KanaLesson; DELETE FROM KanaStatus; DELETE FROM KanaTrain;"));
}
