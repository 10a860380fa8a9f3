#pragma once

#include "WatchedFiles.h"

#include <QObject>
#include <QStringList>

// Hears the program's reload requests: the program replaces the file named
// after a widget kind in the request folder, and the watcher reports each
// kind whose file has changed since it last looked. A request is only that
// change: nothing of the file is read but its first bytes.
class WidgetReloadWatcher : public QObject {
    Q_OBJECT
public:
    // Watches `folder` (made when missing) for requests for `kinds`.
    WidgetReloadWatcher(QStringList kinds, const QString& folder, vl::Console& console = vl::Console::standard(),
                        QObject* parent = nullptr);

    // Looks at the request files now; the folder's watch calls it on every change.
    void check() { m_files.check(); }

signals:
    void reloadRequested(const QString& kind);

private:
    WatchedFiles m_files;
};
