/*
 * Follows a fixed list of files by watching their folders. At each folder change, each file's
 * stamp and first headBytes are compared with what was last seen. The constructor records the
 * present state, so only later differences count. check emits changed when a path's new state
 * differs and is a regular file, and logs a path that exists but is not regular each time its
 * state changes.
 */
#include "WatchedFiles.h"

#include <RegularFile.h>

#include <QFileInfo>

WatchedFiles::WatchedFiles(QStringList paths, vl::Console& console, QObject* parent)
    : QObject(parent), m_paths(std::move(paths)), m_console(console) {
    for (const QString& path : std::as_const(m_paths)) {
        const Seen seen = look(path);
        m_seen.insert(path, seen);
        tellIfOdd(path, seen);
    }
    watchFolders();
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &WatchedFiles::check);
}

WatchedFiles::Seen WatchedFiles::look(const QString& path) {
    const FileStamp stamp = FileStamp::of(path);
    if (!stamp.regular)
        return {stamp, {}};
    vl::RegularFile file(path);
    return {stamp, file.read(headBytes).value_or(QByteArray())};
}

// A folder made after the start, or made anew, is watched from the next look on.
void WatchedFiles::watchFolders() {
    const QStringList watched = m_watcher.directories();
    for (const QString& path : std::as_const(m_paths)) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
    }
}

void WatchedFiles::tellIfOdd(const QString& path, const Seen& seen) {
    if (seen.stamp.exists && !seen.stamp.regular)
        m_console.log(QStringLiteral("widgets: %1 is not a regular file; it is ignored").arg(path));
}

void WatchedFiles::check() {
    watchFolders();
    for (const QString& path : std::as_const(m_paths)) {
        Seen now = look(path);
        Seen& seen = m_seen[path];
        if (now == seen)
            continue;
        // A vanished file is stored too, so its return differs from what was seen and is reported.
        seen = std::move(now);
        const bool regular = seen.stamp.regular;
        tellIfOdd(path, seen);
        if (regular)
            emit changed(path);
    }
}
