#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vl {

class Clock;

// A named suite of typed settings (Bool, Int, Double, String, list of Int),
// kept in one JSON file that is replaced atomically on every write, so another
// process (the desktop widget) can read the file while the program writes it.
//
// Several processes may write one suite: every write takes an exclusive lock
// on "<file>.lock", reads the file again and lays this suite's own unsaved
// changes over it, so a value another process wrote is never lost. A write
// that fails keeps its changes and tries again with the next change.
//
// A suite is used from one thread. A change is in its values at once; the
// file is written on a thread of the suite's own, so a slow disk never holds
// up the caller, and a burst of changes made meanwhile costs one write.
//
// A file that is not a JSON object, nested deeper than deepestNesting
// levels, larger than largestFile bytes or not a regular file is damaged:
// it is kept aside and the suite starts from its defaults.
class SettingsSuite {
public:
    static constexpr qint64 largestFile = 1024 * 1024;
    static constexpr int deepestNesting = 64;

    // The suite kept in `filePath`; the file is read at once. The clock only
    // names the copy of a damaged file that is kept aside.
    explicit SettingsSuite(QString filePath);
    SettingsSuite(QString filePath, const Clock& clock);
    // Writes what is not yet on disk before it goes.
    ~SettingsSuite();
    SettingsSuite(const SettingsSuite&) = delete;
    SettingsSuite& operator=(const SettingsSuite&) = delete;

    // A suite another program writes, read as it stands: never written or
    // locked, and a damaged file is read as empty and left for its writer.
    static std::unique_ptr<SettingsSuite> openReadOnly(QString filePath);
    bool isReadOnly() const { return m_readOnly; }

    // The program's standard suite ("standard") and the app-group suite
    // ("group.velmoranth.share") shared with the widget, both under
    // $XDG_CONFIG_HOME/velmoranth/. sharedGroup() is null when the suite
    // cannot be opened; callers then do nothing.
    static SettingsSuite& standard();
    static SettingsSuite* sharedGroup();
    static QString suitePath(const QString& suiteName);
    // Tests hand in their own suites; null restores the default ones.
    static void setStandardForTesting(SettingsSuite* suite);
    static void setSharedGroupForTesting(SettingsSuite* suite);

    // The stored object, or an invalid QVariant when the key is absent.
    QVariant object(const QString& key) const;
    bool contains(const QString& key) const;

    // Typed reads: none when absent or stored with another type. A number is
    // readable as Bool (as the platform bridges numbers to Bool).
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> intValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QList<int>> intListValue(const QString& key) const;

    void setBool(const QString& key, bool value);
    void setInt(const QString& key, qint64 value);
    void setDouble(const QString& key, double value);
    void setString(const QString& key, const QString& value);
    void setIntList(const QString& key, const QList<int>& value);
    void remove(const QString& key);

    // While a Batch of a suite exists, its changes are kept in memory; the
    // file is written once when the outermost Batch goes, so a burst of
    // changes costs one write and another process sees all of them or none.
    class Batch {
    public:
        explicit Batch(SettingsSuite& suite);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsSuite& m_suite;
    };

    // Reads the file again (the widget does this to see the program's writes);
    // changes not yet saved stay on top.
    void reload();
    QString filePath() const { return m_path; }

    // Waits until every change made so far has been written, or has failed
    // to be (a save that failed before is tried again); false when changes
    // live in memory only.
    bool flush();
    // Whether the last write of this suite failed and its changes so far live
    // in memory only.
    bool isUnsaved() const;

    // What the learner is told of, once each: a suite that saved fine fails
    // to save (once per run of failures, not on every change), or a damaged
    // file was kept aside and the suite started from its defaults.
    enum class Problem { notSaved, damaged };
    // Called on the thread that met the problem, which may be the suite's
    // writing thread. None: problems are only logged.
    using ProblemHandler = std::function<void(const SettingsSuite& suite, Problem problem, const QString& reason)>;
    static void setProblemHandler(ProblemHandler handler);

    // Names of the two suites the program uses.
    static QString standardSuiteName();
    static QString sharedGroupSuiteName();

private:
    enum class FileState { read, absent, damaged, unreadable };
    struct FileContent {
        FileState state;
        QVariantMap values;
        QString problem;
    };
    struct Change {
        QVariant value;  // invalid: the key is removed
        quint64 sequence;
    };

    SettingsSuite(QString filePath, const Clock& clock, bool readOnly);
    void set(const QString& key, const QVariant& value);
    void changed(const QString& key, const QVariant& value);
    void commitLocked();
    void writeInBackground();
    std::optional<QVariantMap> writeLocked(const QVariantMap& changes, QString* error);
    QVariantMap knownValues() const;
    FileContent readFile() const;
    FileContent readKeepingDamageAside();
    void applyPending(QVariantMap& values) const;
    QVariantMap pendingChanges(quint64 upTo) const;
    void keepDamagedFileAside(const QString& reason);
    void tell(Problem problem, const QString& reason) const;

    const QString m_path;
    const Clock* const m_clock;
    const bool m_readOnly = false;

    // Everything below is shared with the writing thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_attempted;
    QVariantMap m_values;
    // Changes not yet on disk, each with the sequence number of its change.
    QHash<QString, Change> m_pending;
    quint64 m_changed = 0;    // the sequence number of the last change
    quint64 m_committed = 0;  // changes up to this one may be written: none of an open batch
    quint64 m_tried = 0;      // changes up to this one have been written or failed to be
    bool m_retry = false;     // try a failed save again although nothing changed
    bool m_writing = false;
    bool m_stopping = false;
    bool m_saveFailing = false;
    int m_batches = 0;
    std::thread m_writer;
};

}  // namespace vl
