#include "ArticleWebView.h"

#include "ArticleLinkPolicy.h"
#include "Console.h"
#include "SystemHandOff.h"
#include "WebEngine.h"
#include "WebPage.h"

#include <QFileInfo>
#include <QVBoxLayout>

ArticleWebView::ArticleWebView(vl::Console& console, QWidget* parent) : QWidget(parent), m_console(console) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

vl::WebPage* ArticleWebView::page() {
    if (m_page)
        return m_page;
    m_page = vl::WebEngine::makePage(this);
    if (!m_page)
        return nullptr;
    // The renderer then outlives this page, and the next article shows
    // without waiting for a new one to start.
    vl::WebEngine::warmUp();
    layout()->addWidget(m_page->widget());
    setFocusProxy(m_page->widget());
    m_page->setLoadFinishedHandler([this](bool ok) { emit loadFinished(ok); });
    m_page->setLinkHandler([this](const QUrl& link) { return followLink(link); });
    return m_page;
}

void ArticleWebView::setArticleName(const QString& name) {
    setAccessibleName(name);
    if (vl::WebPage* shown = page())
        shown->widget()->setAccessibleName(name);
}

void ArticleWebView::showDocument(const ArticleDocument& document) {
    m_documentUrl = document.url;
    if (vl::WebPage* shown = page())
        shown->setDocument(document.html, document.url);
}

void ArticleWebView::showHtml(const QString& html) {
    m_documentUrl = QUrl();
    if (vl::WebPage* shown = page())
        shown->setDocument(html, QUrl());
}

bool ArticleWebView::followLink(const QUrl& link) {
    switch (ArticleLinkPolicy::decide(link, m_documentUrl)) {
    case ArticleLinkPolicy::Decision::handToSystem:
        m_console.print("Redirected to browser. No need to open it locally");
        vl::SystemHandOff::shared().open(link);
        return false;
    case ArticleLinkPolicy::Decision::stayInReader:
        m_console.print("Open it locally");
        return openLocally(m_documentUrl.resolved(link));
    case ArticleLinkPolicy::Decision::refuse:
        m_console.print("Link refused: " + link.toString(QUrl::RemoveUserInfo).left(200));
        return false;
    }
    return false;
}

bool ArticleWebView::openLocally(const QUrl& target) {
    // A place in the same document, or a picture, the page shows itself;
    // another document goes through the reader, which marks its appearance.
    const QString suffix = QFileInfo(target.toLocalFile()).suffix().toLower();
    const bool sameDocument = target.adjusted(QUrl::RemoveFragment) == m_documentUrl.adjusted(QUrl::RemoveFragment);
    if (sameDocument || (suffix != "html" && suffix != "htm"))
        return true;
    if (auto document = ArticleDocument::read(target.toLocalFile(), m_console))
        showDocument(*document);
    return false;
}
