#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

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
class SettingsSuite {
public:
    // The suite kept in `filePath`; the file is read at once. The clock only
    // names the copy of a damaged file that is kept aside.
    explicit SettingsSuite(QString filePath);
    SettingsSuite(QString filePath, const Clock& clock);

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

    // Whether the last write of this suite failed and its changes so far live
    // in memory only.
    bool isUnsaved() const { return m_saveFailing; }
    // Called, on the writing thread, when a suite that saved fine fails to
    // save (once per run of failures, not on every change); the program tells
    // the learner. None: failures are only logged.
    using SaveFailureHandler = std::function<void(const SettingsSuite& suite, const QString& reason)>;
    static void setSaveFailureHandler(SaveFailureHandler handler);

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

    SettingsSuite(QString filePath, const Clock& clock, bool readOnly);
    void set(const QString& key, const QVariant& value);
    void changed();
    void write();
    bool writeLocked(QString* error);
    FileContent readFile();
    void applyPending(QVariantMap& values) const;
    void saveFailed(const QString& reason);
    void keepDamagedFileAside(const QString& reason);

    QString m_path;
    const Clock* m_clock;
    bool m_readOnly = false;
    QVariantMap m_values;
    // Changes not yet on disk: a value to set, or an invalid QVariant to remove.
    QVariantMap m_pending;
    int m_batches = 0;
    bool m_unwritten = false;
    bool m_saveFailing = false;
};

}  // namespace vl
