#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace vl {

class Clock;

// A named suite of typed settings (Bool, Int, Double, String, list of Int),
// kept in one JSON file that is replaced atomically on every write, so another
// process (the desktop widget) can read the file while the program writes it.
class SettingsSuite {
public:
    // The suite kept in `filePath`; the file is read at once. The clock only
    // names the copy of a damaged file that is kept aside.
    explicit SettingsSuite(QString filePath);
    SettingsSuite(QString filePath, const Clock& clock);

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

    // Reads the file again (the widget does this to see the program's writes).
    void reload();
    QString filePath() const { return m_path; }

    // Names of the two suites the program uses.
    static QString standardSuiteName();
    static QString sharedGroupSuiteName();

private:
    void set(const QString& key, const QVariant& value);
    void changed();
    void write();
    void keepDamagedFileAside(const QString& reason);

    QString m_path;
    const Clock* m_clock;
    QVariantMap m_values;
    int m_batches = 0;
    bool m_unwritten = false;
};

}  // namespace vl
