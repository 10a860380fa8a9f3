#pragma once

#include <QDir>
#include <QString>
#include <QUrl>

namespace vl {

// Whether `url` names a local file inside `folder` (an absolute path), once
// "." and ".." steps are resolved: the test every local document's links and
// loads pass. Kept in a header so the web engine's module shares it.
inline bool isLocalFileInFolder(const QUrl& url, const QString& folder) {
    if (!url.isLocalFile() || !url.host().isEmpty() || folder.isEmpty())
        return false;
    const QString root = QDir::cleanPath(folder);
    return QDir::cleanPath(url.toLocalFile()).startsWith(root + '/');
}

}  // namespace vl
