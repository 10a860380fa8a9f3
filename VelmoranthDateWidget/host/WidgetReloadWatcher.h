#pragma once

#include <FileStamp.h>

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>

// Hears the program's reload requests: the program replaces the file named
// after a widget kind in the request folder, and the watcher reports each
// kind whose file has changed since it last looked.
class WidgetReloadWatcher : public QObject {
    Q_OBJECT
public:
    // Watches `folder` (made when missing) for requests for `kinds`.
    WidgetReloadWatcher(QStringList kinds, QString folder, QObject* parent = nullptr);

    // Looks at the request files now; the folder's watch calls it on every change.
    void check();

signals:
    void reloadRequested(const QString& kind);

private:
    void watchFolder();
    std::pair<FileStamp, QByteArray> look(const QString& kind) const;

    QStringList m_kinds;
    QString m_folder;
    QFileSystemWatcher m_watcher;
    // Each kind's file as last seen: its stamp and the request line it holds.
    QHash<QString, std::pair<FileStamp, QByteArray>> m_seen;
};
