#pragma once

#include <QUrl>

// Where a link followed inside an article reader goes. The articles are local
// documents: web and mail addresses belong to the desktop's browser and mail
// program, links within the article's own folder stay in the reader, and
// anything else (scripts, other files, unknown schemes) is refused.
class ArticleLinkPolicy {
public:
    enum class Decision { stayInReader, handToSystem, refuse };

    // `link` as written or as resolved by the engine; a relative one resolves
    // against `documentUrl`, the file the reader shows (empty when it shows
    // a text of no file).
    static Decision decide(const QUrl& link, const QUrl& documentUrl);
};
