/*
 * Turns each widget kind into a file path in the request folder and watches those paths. A changed
 * path is passed on as its bare file name, which is the kind.
 */
#include "WidgetReloadWatcher.h"

#include <QDir>
#include <QFileInfo>

namespace {

QStringList requestFiles(const QStringList& kinds, const QString& folder) {
    QDir().mkpath(folder);
    QStringList files;
    for (const QString& kind : kinds)
        files << QDir(folder).filePath(kind);
    return files;
}

}  // namespace

WidgetReloadWatcher::WidgetReloadWatcher(QStringList kinds, const QString& folder, vl::Console& console,
                                         QObject* parent)
    : QObject(parent), m_files(requestFiles(kinds, folder), console) {
    connect(&m_files, &WatchedFiles::changed, this,
            [this](const QString& path) { emit reloadRequested(QFileInfo(path).fileName()); });
}
