#pragma once

#include "WebPage.h"

#include <QWebEngineView>

class FollowedLinkPage;
class FolderRequestFilter;

// A page of the embedded web engine. Built into a module of its own that the
// program loads with its first page.
class WebEnginePage : public QWebEngineView, public vl::WebPage {
public:
    explicit WebEnginePage(QWidget* parent);

    QWidget* widget() override { return this; }
    void setHtml(const QString& html) override;
    void setDocument(const QString& html, const QUrl& documentUrl) override;
    void setLinkHandler(LinkHandler handler) override;
    void runJavaScript(const QString& script, ScriptCompletion completion) override;
    void setLoadFinishedHandler(std::function<void(bool ok)> handler) override;

private:
    FollowedLinkPage* m_page;
    FolderRequestFilter* m_filter = nullptr;
    std::function<void(bool)> m_loadFinished;
};

extern "C" Q_DECL_EXPORT vl::WebPage* velmoranth_make_web_page(QWidget* parent);
// Starts the engine and its renderer with a page that no window shows.
extern "C" Q_DECL_EXPORT void velmoranth_warm_up_web_engine();
