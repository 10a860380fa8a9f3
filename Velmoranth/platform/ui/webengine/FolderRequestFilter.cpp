#include "FolderRequestFilter.h"

#include "LocalFolder.h"

#include <QUrl>

FolderRequestFilter::FolderRequestFilter(QString folder, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), m_folder(std::move(folder)) {}

void FolderRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QUrl url = info.requestUrl();
    if (url.scheme() != QLatin1String("data") && !vl::isLocalFileInFolder(url, m_folder))
        info.block(true);
}
