/*
 * Classifies a link after resolving a relative one against the document: valid web and mail links
 * go to the system, local files under the document's folder stay in the reader, and everything
 * else is refused.
 */
#include "ArticleLinkPolicy.h"

#include "LocalFolder.h"

#include <QFileInfo>

ArticleLinkPolicy::Decision ArticleLinkPolicy::decide(const QUrl& link, const QUrl& documentUrl) {
    if (link.isEmpty())
        return Decision::refuse;
    const QUrl url = link.isRelative() ? documentUrl.resolved(link) : link;
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https" || scheme == "mailto")
        return url.isValid() ? Decision::handToSystem : Decision::refuse;
    if (documentUrl.isLocalFile() &&
        vl::isLocalFileInFolder(url, QFileInfo(documentUrl.toLocalFile()).absolutePath()))
        return Decision::stayInReader;
    return Decision::refuse;
}
