#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace vl {

// `path` as the system will open it: "." and ".." steps taken as written (as
// an address is), then every link in the part that exists followed. A part
// that does not exist (a missing page) follows as written; a broken link
// gives nothing, since what it points to may appear later.
inline QString resolvedPath(const QString& path) {
    QString existing = QDir::cleanPath(path);
    QString missing;
    while (existing.startsWith('/')) {
        const QFileInfo info(existing);
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return QDir::cleanPath(canonical + missing);
        if (info.isSymLink())
            return {};
        const qsizetype slash = existing.lastIndexOf('/');
        missing.prepend(existing.mid(slash));
        existing = slash > 0 ? existing.left(slash) : QStringLiteral("/");
    }
    return {};
}

// Whether `url` names a local file inside `folder` (an absolute path), once
// both are resolved as the system will open them, so that a link inside the
// folder leading out of it does not count: the test every local document's
// links and loads pass. Kept in a header so the web engine's module shares it.
inline bool isLocalFileInFolder(const QUrl& url, const QString& folder) {
    if (!url.isLocalFile() || !url.host().isEmpty() || folder.isEmpty())
        return false;
    const QString root = resolvedPath(folder);
    const QString file = resolvedPath(url.toLocalFile());
    return !root.isEmpty() && !file.isEmpty() && file.startsWith(root + '/');
}

}  // namespace vl
