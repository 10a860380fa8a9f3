/*
 * Requests for a page shown from a local file may reach only that file's folder; for any other
 * page only data: addresses and main-frame loads pass.
 */
#include "FolderRequestFilter.h"

#include "LocalFolder.h"

#include <QFileInfo>
#include <QUrl>

FolderRequestFilter::FolderRequestFilter(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

void FolderRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QUrl url = info.requestUrl();
    if (url.scheme() == QLatin1String("data"))
        return;
    const QUrl page = info.firstPartyUrl();
    if (page.isLocalFile()) {
        if (!vl::isLocalFileInFolder(url, QFileInfo(page.toLocalFile()).absolutePath()))
            info.block(true);
        return;
    }
    // Subresources of a non-local page, such as images, scripts and frames, are blocked.
    if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        info.block(true);
}
