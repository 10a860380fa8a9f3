#include "WidgetReloadWatcher.h"

#include <QDir>
#include <QFile>

WidgetReloadWatcher::WidgetReloadWatcher(QStringList kinds, QString folder, QObject* parent)
    : QObject(parent), m_kinds(std::move(kinds)), m_folder(std::move(folder)) {
    for (const QString& kind : m_kinds)
        m_seen.insert(kind, look(kind));
    watchFolder();
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &WidgetReloadWatcher::check);
}

// A request replaces its file by a rename, which only a watch on the folder sees.
void WidgetReloadWatcher::watchFolder() {
    if (m_watcher.directories().contains(m_folder))
        return;
    QDir().mkpath(m_folder);
    m_watcher.addPath(m_folder);
}

std::pair<FileStamp, QByteArray> WidgetReloadWatcher::look(const QString& kind) const {
    QFile file(QDir(m_folder).filePath(kind));
    const FileStamp stamp = FileStamp::of(file.fileName());
    return {stamp, stamp.exists && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()};
}

void WidgetReloadWatcher::check() {
    watchFolder();
    for (const QString& kind : m_kinds) {
        auto now = look(kind);
        auto& seen = m_seen[kind];
        if (now == seen)
            continue;
        const bool requested = now.first.exists;
        seen = std::move(now);
        if (requested)
            emit reloadRequested(kind);
    }
}
