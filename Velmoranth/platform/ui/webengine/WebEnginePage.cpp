#include "WebEnginePage.h"

#include "FolderRequestFilter.h"
#include "FollowedLinkPage.h"

#include <QFileInfo>
#include <QWebEngineSettings>

WebEnginePage::WebEnginePage(QWidget* parent) : QWebEngineView(parent), m_page(new FollowedLinkPage(this)) {
    setPage(m_page);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    m_page->setBackgroundColor(Qt::transparent);
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (m_loadFinished)
            m_loadFinished(ok);
    });
}

void WebEnginePage::setHtml(const QString& html) {
    QWebEngineView::setHtml(html);
}

void WebEnginePage::setDocument(const QString& html, const QUrl& documentUrl) {
    QWebEngineSettings* pageSettings = settings();
    pageSettings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    pageSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    pageSettings->setAttribute(QWebEngineSettings::ShowScrollBars, true);
    setFocusPolicy(Qt::StrongFocus);
    FolderRequestFilter* previous = m_filter;
    m_filter = new FolderRequestFilter(QFileInfo(documentUrl.toLocalFile()).absolutePath(), this);
    m_page->setUrlRequestInterceptor(m_filter);
    delete previous;
    QWebEngineView::setHtml(html, documentUrl);
}

void WebEnginePage::setLinkHandler(LinkHandler handler) {
    m_page->setLinkHandler(std::move(handler));
}

void WebEnginePage::runJavaScript(const QString& script, ScriptCompletion completion) {
    page()->runJavaScript(script, [completion = std::move(completion)](const QVariant& result) {
        if (completion)
            completion(result);
    });
}

void WebEnginePage::setLoadFinishedHandler(std::function<void(bool ok)> handler) {
    m_loadFinished = std::move(handler);
}

vl::WebPage* velmoranth_make_web_page(QWidget* parent) {
    return new WebEnginePage(parent);
}

void velmoranth_warm_up_web_engine() {
    // Kept for the rest of the run: it holds the shared renderer process
    // open for the pages to come.
    static QWebEnginePage* page = nullptr;
    if (page)
        return;
    page = new QWebEnginePage;
    page->setHtml(QString());
}
