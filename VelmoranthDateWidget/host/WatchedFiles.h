#pragma once

#include <Console.h>
#include <FileStamp.h>

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>

// Files another program replaces and the host follows: their folders are
// watched (a rename shows only there), and each file that has changed since
// the last look is reported. Only a regular file counts and only its first
// bytes are read; anything else at a path (a FIFO, a device, a socket, a link
// to one) is never opened and is told once.
class WatchedFiles : public QObject {
    Q_OBJECT
public:
    // What is at the paths now is old news; only later changes are reported.
    WatchedFiles(QStringList paths, vl::Console& console, QObject* parent = nullptr);

    const QStringList& paths() const { return m_paths; }
    // Looks at the files now; the folders' watch calls it on every change.
    void check();

    // Inode numbers are reused and modification times are coarse, so two
    // versions written within one tick can share a stamp; their first bytes
    // (a request's time, to the millisecond) still tell them apart.
    static constexpr qint64 headBytes = 64;

signals:
    void changed(const QString& path);

private:
    struct Seen {
        FileStamp stamp;
        QByteArray head;
        bool operator==(const Seen&) const = default;
    };

    static Seen look(const QString& path);
    void watchFolders();
    void tellIfOdd(const QString& path, const Seen& seen);

    QStringList m_paths;
    vl::Console& m_console;
    QFileSystemWatcher m_watcher;
    QHash<QString, Seen> m_seen;
};
