#pragma once

#include "AnswerStatus.h"
#include "KanaData.h"
#include "KanaStatus.h"
#include "ProgressNotice.h"
#include "ProgressStoreFile.h"
#include "StoreConnection.h"
#include "TrainRecords.h"
#include "Question.h"
#include "QuestionCategory.h"
#include "TrainingItem.h"

#include <Clock.h>
#include <Console.h>

#include <QList>
#include <QString>

#include <mutex>

#include <optional>

class ProgressRecords;

// The progress store: every recorded answer and the review state of every
// answered kana, in the SQLite file "Kana.sqlite". One connection, used from
// the main thread (it may be opened on another, see openInBackground()); every
// write is one transaction, synced before it returns.
class VLDataManager {
public:
    explicit VLDataManager(QString storePath, vl::Clock& clock = vl::Clock::system(),
                           vl::Console& console = vl::Console::standard());

    // The program's store, in the user's data folder; made on first use.
    static VLDataManager& shared();
    // Tests hand in their own store; null returns to the program's.
    static void setSharedForTesting(VLDataManager* store);
    // $XDG_DATA_HOME/velmoranth/Kana.sqlite
    static QString defaultStorePath();

    // The open store, or null when there is none to read. Opens on first use:
    // a damaged or foreign file is moved aside and a new store started; a file
    // from a newer program is left alone and nothing is recorded; a store that
    // cannot be written (a read-only folder or file, a full disk) is opened
    // for reading only where it can be.
    StoreConnection* managedContext();
    // Opens the store on a thread of the global pool, so the screen that first
    // reads it finds it open; managedContext() waits for that opening.
    void openInBackground();
    QString storePath() const { return m_storePath; }
    // Why answers are not recorded, for the console.
    QString unavailableReason() const { return m_unavailableReason; }
    // What the learner is to be told about the store now: why answers are not
    // recorded, or that a damaged file was kept aside; none once an answer has
    // been recorded since. Opens the store on first use.
    std::optional<ProgressNotice> notice();

    // Records the answer to a kana or word question against the mother-language
    // baseline. True once the answer is on disk; false when nothing was
    // recorded (a question of another kind, a word without its kana, a store
    // that cannot be written, a response time that is not a number, or a
    // failed read), with the store as it was before.
    bool recordTraining(const Question& question, AnswerStatus status, double responseTime);
    // Records one answer and moves the item's review state on, all or nothing.
    // A store that could not be written is tried again first, so recording
    // resumes once the disk has room or the file can be written again.
    bool record(const TrainingItem& item, AnswerStatus status, double responseTime, std::optional<double> baseline);

    // Deletes every record in one transaction, then clears both scripts'
    // learned flags and the baseline, so the next lesson starts with the
    // baseline round, and hands the emptied word book to the widget. False,
    // with nothing changed, when the records could not be deleted.
    bool resetAllProgress();

    // Each query gives its empty result when the store is missing or the read
    // fails ("fetch request error"); lists come newest first.
    static std::optional<QList<KanaStatus>> fetchLearnedWordStatuses();
    static std::optional<QList<KanaStatus>> fetchWeakWordStatuses();
    static std::optional<QList<KanaStatus>> fetchDueKanaStatuses();
    // The number of records fetchDueKanaStatuses gives, counted by the store.
    static std::optional<qint64> countDueKanaStatuses();
    static TrainRecords fetchTrainRecords(const KanaData& kana, QuestionCategory category);
    static qint64 fetchRightTrainRecords(const KanaData& kana, QuestionCategory category);
    static std::optional<KanaStatus> fetchKanaStatuses(const KanaData& kana, QuestionCategory category);

private:
    bool writeAnswer(StoreConnection& connection, const TrainingItem& item, AnswerStatus status, double responseTime,
                     std::optional<double> baseline);
    void open();
    void adopt(const ProgressStoreFile::Result& opened);
    StoreConnection* writableContext();
    QString abandonWrite(StoreConnection& connection);
    void noteWritten();
    bool deleteAllRecords();
    void reportFetchError();
    template <typename Query>
    static auto fetch(Query query) -> decltype(query(std::declval<ProgressRecords&>()));

    QString m_storePath;
    vl::Clock& m_clock;
    vl::Console& m_console;
    StoreConnection m_connection;
    std::once_flag m_opening;
    ProgressStoreFile::Access m_access = ProgressStoreFile::Access::none;
    std::optional<ProgressNotice> m_notice;
    QString m_unavailableReason;
};
