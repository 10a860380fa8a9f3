/*
 * Keeps the single progress-store connection, opens it lazily once through call_once, and tracks
 * whether it can be written, what notice to show, and why it cannot be written. Reads go through
 * fetch(), which gives none when there is no store. Writes go through writableContext(), which
 * tries to reopen a store that could not be written before each write, and they run inside one
 * immediate transaction. On success noteWritten() clears the notice; on failure abandonWrite()
 * rolls back and keeps the error's notice. Recording an answer appends a train row and then moves
 * that kana's or word's review state one step.
 */
#include "VLDataManager.h"

#include "AnswerStatistics.h"
#include "KanaBrain.h"
#include "LearningWordsHandOff.h"
#include "ProgressRecords.h"
#include "ProgressStoreFile.h"
#include "ReviewSchedule.h"
#include "UserDefaults.h"
#include "UserDefaultsKeys.h"

#include <SettingsSuite.h>

#include <QDir>
#include <QThreadPool>
#include <QStandardPaths>

#include <cmath>

namespace {

// When set, shared() returns this store instead of the default one.
VLDataManager* testingStore = nullptr;

const QString recordsAgain = QStringLiteral("The progress store records answers again.");

// Debug lines show the text as a quoted string.
QString debugLine(const char* text) {
    return QStringLiteral("\"%1\"").arg(QLatin1String(text));
}

}  // namespace

// The return type is the query's own optional, so a failed query and a missing store both read as
// none; only a failed query is logged.
template <typename Query>
auto VLDataManager::fetch(Query query) -> decltype(query(std::declval<ProgressRecords&>())) {
    VLDataManager& store = shared();
    StoreConnection* connection = store.managedContext();
    if (!connection)
        return std::nullopt;
    ProgressRecords records(*connection);
    auto found = query(records);
    if (!found)
        store.reportFetchError();
    return found;
}

VLDataManager::VLDataManager(QString storePath, vl::Clock& clock, vl::Console& console)
    : m_storePath(std::move(storePath)), m_clock(clock), m_console(console) {
    m_console.print(QStringLiteral("init DataManager"));
}

VLDataManager& VLDataManager::shared() {
    // The default store is built once, on first use, at the standard data path.
    if (testingStore)
        return *testingStore;
    static VLDataManager store(defaultStorePath());
    return store;
}

void VLDataManager::setSharedForTesting(VLDataManager* store) {
    testingStore = store;
}

QString VLDataManager::defaultStorePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("velmoranth/Kana.sqlite"));
}

StoreConnection* VLDataManager::managedContext() {
    // Whichever thread calls first opens the store; later calls wait for that open to finish and
    // never retry it.
    std::call_once(m_opening, [this] { open(); });
    return m_connection.isOpen() ? &m_connection : nullptr;
}

void VLDataManager::openInBackground() {
    // The connection is used by one thread at a time: the opening thread is
    // done with it before call_once lets the main thread have it.
    QThreadPool::globalInstance()->start([this] { std::call_once(m_opening, [this] { open(); }); });
}

void VLDataManager::open() {
    adopt(ProgressStoreFile::open(m_connection, m_storePath, m_clock.now()));
}

std::optional<ProgressNotice> VLDataManager::notice() {
    managedContext();
    return m_notice;
}

void VLDataManager::adopt(const ProgressStoreFile::Result& opened) {
    // A store that fails again as before, tried at every answer, says nothing new.
    const bool changed = opened.access != m_access || opened.notice != m_notice;
    if (!opened.damage.isEmpty())
        m_console.log(ProgressStoreFile::unresolvedErrorLine(opened.damage));
    if (!opened.damagedCopy.isEmpty())
        m_console.log(QStringLiteral("The damaged progress store was kept as %1; a new one was started.")
                          .arg(opened.damagedCopy));
    m_access = opened.access;
    m_notice = opened.notice;
    // A writable store clears the reason and logs any message from opening, such as a repair.
    if (m_access == ProgressStoreFile::Access::readWrite) {
        m_unavailableReason.clear();
        if (!opened.message.isEmpty())
            m_console.log(opened.message);
        return;
    }
    // The reason is kept even when nothing is logged, so the latest failure message is always
    // available.
    m_unavailableReason = opened.message;
    if (!changed)
        return;
    if (m_notice == ProgressNotice::newerFile) {
        m_console.log(opened.message);
        return;
    }
    m_console.log(ProgressStoreFile::unresolvedErrorLine(opened.message));
    m_console.log(m_access == ProgressStoreFile::Access::readOnly
                      ? QStringLiteral("The progress store is open for reading only; answers are not recorded "
                                       "until it can be written.")
                      : QStringLiteral("There is no progress store; answers are not recorded until one can be made."));
}

StoreConnection* VLDataManager::writableContext() {
    managedContext();
    // A newer file is never reopened for writing; every other store that is not writable is tried
    // again at each write, and adopt() stays quiet unless the outcome changed.
    if (m_access != ProgressStoreFile::Access::readWrite && m_notice != ProgressNotice::newerFile) {
        adopt(ProgressStoreFile::reopen(m_connection, m_storePath, m_clock.now(), m_access));
        if (m_access == ProgressStoreFile::Access::readWrite)
            m_console.log(recordsAgain);
    }
    return m_access == ProgressStoreFile::Access::readWrite ? &m_connection : nullptr;
}

// The transaction is rolled back, so the store holds what it held before.
QString VLDataManager::abandonWrite(StoreConnection& connection) {
    // The error is taken first because the rollback clears it; its fault then picks the notice.
    const StoreConnection::Error error = connection.lastError();
    connection.rollback();
    m_notice = ProgressStoreFile::noticeFor(error.fault);
    m_unavailableReason = error.message;
    return error.message;
}

void VLDataManager::noteWritten() {
    if (m_notice && m_notice != ProgressNotice::damagedKeptAside)
        m_console.log(recordsAgain);
    m_notice.reset();
    m_unavailableReason.clear();
}

void VLDataManager::reportFetchError() {
    m_console.print(debugLine("fetch request error"));
    m_console.log(m_connection.isOpen() ? m_connection.errorMessage() : QStringLiteral("no progress store"));
}

bool VLDataManager::recordTraining(const Question& question, AnswerStatus status, double responseTime) {
    const std::optional<TrainingItem> item = TrainingItem::of(question, KanaBrain::shared().allKanaData());
    return item && record(*item, status, responseTime, motherLanguageResponseTime());
}

bool VLDataManager::record(const TrainingItem& item, AnswerStatus status, double responseTime,
                           std::optional<double> baseline) {
    // NaN or an infinite time is rejected before the store is touched, so it never reaches the
    // statistics or the saved row.
    if (!std::isfinite(responseTime))
        return false;
    StoreConnection* connection = writableContext();
    if (!connection)
        return false;
    // The three steps short-circuit, so a failed begin or write skips the commit; any failure
    // rolls back, leaving the store as it was before.
    if (!connection->begin() || !writeAnswer(*connection, item, status, responseTime, baseline) ||
        !connection->commit()) {
        m_console.log(
            QStringLiteral("Unresolved error %1, {store: \"%2\"}").arg(abandonWrite(*connection), m_storePath));
        return false;
    }
    noteWritten();
    m_console.print(debugLine("record saved"));
    return true;
}

bool VLDataManager::writeAnswer(StoreConnection& connection, const TrainingItem& item, AnswerStatus status,
                                double responseTime, std::optional<double> baseline) {
    ProgressRecords records(connection);
    const QDateTime now = m_clock.now();
    const bool right = status == AnswerStatus::right;

    // A failed read aborts the whole answer, and the caller then rolls it back.
    const std::optional<TrainRecords> earlier = records.trainRecords(item.kanaRow, item.kanaSection, item.questionCategory);
    if (!earlier) {
        reportFetchError();
        return false;
    }
    KanaTrain train;
    if (earlier->newest) {
        const std::optional<qint64> earlierRight =
            records.rightTrainCount(item.kanaRow, item.kanaSection, item.questionCategory);
        if (!earlierRight) {
            reportFetchError();
            return false;
        }
        // The count continues from the newest row, so after a row counted 3 this one is 4; the
        // difference is taken against that row's time.
        train.count = earlier->newest->count + 1;
        train.responseDifferenceFromLastTrain =
            AnswerStatistics::responseDifference(responseTime, earlier->newest->responseTime);
        // The earlier right answers and earlier total are passed together with this answer's
        // result, whose share gives the new rate.
        train.accuracyRate = AnswerStatistics::accuracyRate(*earlierRight, earlier->count, right);
    } else {
        m_console.print(debugLine("fetch 0 train record"));
        train.count = 1;
        train.accuracyRate = AnswerStatistics::accuracyRate(0, 0, right);
    }
    train.createdAt = now;
    train.kanaRow = item.kanaRow;
    train.kanaSection = item.kanaSection;
    train.questionCategory = item.questionCategory;
    train.responseTime = responseTime;
    train.testType = item.testType;
    train.sourceKind = item.sourceKind;
    train.targetKind = item.targetKind;
    train.status = qint16(status);
    train.wordID = item.wordID;
    if (!records.insert(train))
        return false;

    // Each word has a review record of its own: the words of one kana (one
    // per script) would otherwise take turns in one record, and the word book
    // and the reviews would lose all but the last one answered.
    const std::optional<QList<KanaStatus>> found =
        records.kanaStatuses(item.kanaRow, item.kanaSection, item.questionCategory, item.wordID);
    if (!found) {
        reportFetchError();
        return false;
    }
    // With no review record yet, a new one is stamped with the time and the kana; an existing one
    // keeps its creation date and kana and only has its kinds updated.
    KanaStatus state = found->isEmpty() ? KanaStatus{} : found->first();
    if (found->isEmpty()) {
        state.createdAt = now;
        state.kanaRow = item.kanaRow;
        state.kanaSection = item.kanaSection;
    }
    if (item.wordID)
        state.wordID = item.wordID;
    state.questionCategory = item.questionCategory;
    state.sourceKind = item.sourceKind;
    state.targetKind = item.targetKind;
    // When the item is not due, the cycle and next date stay as they were, but the skill level and
    // last learning date below are still updated.
    if (!ReviewSchedule::advance(state, now))
        m_console.print(debugLine("Kana has graduated"));
    state.skillLevel = AnswerStatistics::skillLevel(responseTime, baseline);
    state.lastLearningDate = now;
    return records.save(state);
}

std::optional<QList<KanaStatus>> VLDataManager::fetchLearnedWordStatuses() {
    return fetch([](ProgressRecords& records) { return records.learnedWordStatuses(); });
}

std::optional<QList<KanaStatus>> VLDataManager::fetchWeakWordStatuses() {
    return fetch([](ProgressRecords& records) { return records.weakWordStatuses(); });
}

std::optional<QList<KanaStatus>> VLDataManager::fetchDueKanaStatuses() {
    // The time is read once, before the query, so the filter and the count use a single instant.
    const QDateTime now = shared().m_clock.now();
    return fetch([&](ProgressRecords& records) { return records.dueKanaStatuses(now); });
}

std::optional<qint64> VLDataManager::countDueKanaStatuses() {
    const QDateTime now = shared().m_clock.now();
    return fetch([&](ProgressRecords& records) { return records.dueKanaStatusCount(now); });
}

TrainRecords VLDataManager::fetchTrainRecords(const KanaData& kana, QuestionCategory category) {
    const std::optional<TrainRecords> found = fetch(
        [&](ProgressRecords& records) { return records.trainRecords(kana.row, kana.section, qint32(category)); });
    if (found && !found->newest)
        shared().m_console.print(debugLine("fetch 0 train record"));
    // With no store or a failed read this gives empty records, the same as a kana never answered.
    return found.value_or(TrainRecords{});
}

qint64 VLDataManager::fetchRightTrainRecords(const KanaData& kana, QuestionCategory category) {
    return fetch([&](ProgressRecords& records) {
               return records.rightTrainCount(kana.row, kana.section, qint32(category));
           })
        .value_or(0);
}

std::optional<KanaStatus> VLDataManager::fetchKanaStatuses(const KanaData& kana, QuestionCategory category) {
    const std::optional<QList<KanaStatus>> found = fetch(
        [&](ProgressRecords& records) { return records.kanaStatuses(kana.row, kana.section, qint32(category)); });
    // Only the first matching status is returned; none covers an empty result, a missing store and
    // a failed read alike.
    if (!found || found->isEmpty())
        return std::nullopt;
    return found->first();
}

bool VLDataManager::resetAllProgress() {
    // Settings are reset only after the records are deleted, so a failed delete leaves both
    // untouched.
    if (!deleteAllRecords())
        return false;
    {
        // The batch groups every learned flag and setting change, and it ends before the widget
        // sync reads them.
        vl::SettingsSuite::Batch batch(standardDefaults());
        for (const KanaData& kana : KanaBrain::shared().allKanaData()) {
            kana.setHiraganaLearned(false);
            kana.setKatakanaLearned(false);
        }
        standardDefaults().setBool(UserDefaultsKeys::firstTimeTraining, true);
        standardDefaults().remove(UserDefaultsKeys::motherLanguageResponseTime);
    }
    syncLearningWordsToWidget();
    return true;
}

bool VLDataManager::deleteAllRecords() {
    StoreConnection* connection = writableContext();
    if (!connection)
        return false;
    // Deleting everything in one transaction means that a failure rolls back to the full store
    // rather than leaving part of it.
    if (connection->begin() && ProgressRecords(*connection).deleteAll() && connection->commit()) {
        noteWritten();
        return true;
    }
    m_console.print(abandonWrite(*connection));
    return false;
}
