#pragma once

#include "WebPage.h"

#include <QPointer>
#include <QWidget>

#include <map>

class QuickBackdrop;
class QKeyEvent;
class QQuickItem;
class QQuickView;
class QWebEngineContextMenuRequest;
class QWebEngineLoadingInfo;
class QWebEngineNavigationRequest;

// A page of the embedded web engine. Built into a module of its own that the
// program loads with its first page.
//
// The engine draws through the graphics card. Set among plain widgets, the
// first such view makes Qt re-create the whole top-level window for it (the
// window vanishes, comes back black and gets a new id), so the page draws in
// a window of its own inside this widget, made with the surface it needs.
// Nothing of the widgets beneath shows through that window: a backdrop
// picture, or the widget's background colour, shows where the page is
// transparent.
class WebEnginePage : public QWidget, public vl::WebPage {
    Q_OBJECT
public:
    explicit WebEnginePage(QWidget* parent);
    ~WebEnginePage() override;

    // Whether the engine's page could be made.
    bool isReady() const;

    QWidget* widget() override { return this; }
    QObject* engineView() override;
    void setHtml(const QString& html) override;
    void setDocument(const QString& html, const QUrl& documentUrl) override;
    bool holdsKeyboard() const override;
    void setLinkHandler(LinkHandler handler) override;
    void runJavaScript(const QString& script, ScriptCompletion completion) override;
    void setLoadFinishedHandler(std::function<void(bool ok)> handler) override;
    void setBackdrop(const QImage& image) override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void navigationRequested(QWebEngineNavigationRequest* request);
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void contextMenuRequested(QWebEngineContextMenuRequest* request);
    void answered(int ticket, const QVariant& result);

private:
    void makeContent();
    void setTakesInput(bool takesInput);
    void handBackFocus(QWindow* focusWindow);
    void passOnFocus(bool next);
    void sendToScreen(const QKeyEvent& key);

    QQuickView* m_window;
    QWidget* m_container = nullptr;
    QQuickItem* m_root = nullptr;
    QQuickItem* m_view = nullptr;
    QuickBackdrop* m_backdrop = nullptr;
    QPointer<QWidget> m_focusBefore;
    LinkHandler m_linkHandler;
    std::function<void(bool)> m_loadFinished;
    std::map<int, ScriptCompletion> m_completions;
    int m_nextTicket = 0;
};

extern "C" Q_DECL_EXPORT vl::WebPage* velmoranth_make_web_page(QWidget* parent);
// Starts the engine and its renderer with a page that no window shows.
extern "C" Q_DECL_EXPORT void velmoranth_warm_up_web_engine();
