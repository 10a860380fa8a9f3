#include "ArticleWebView.h"

#include "AccessiblePage.h"
#include "ArticleLinkPolicy.h"
#include "Console.h"
#include "SystemHandOff.h"
#include "WebEngine.h"
#include "WebPage.h"
#include "installAccessibleFactory.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextDocument>
#include <QWindow>
#include <QVBoxLayout>

#include <utility>

namespace {

// The page of the last reader closed. A new page costs the engine several
// hundred milliseconds before its first document shows; one handed on shows
// the next article in a fraction of that. It is emptied first, so the next
// reader never shows the last article, and stays hidden in the window it was
// in. Only one is kept, so memory stays bounded however many articles the
// learner opens.
struct SparePage {
    QPointer<QWidget> widget;
    vl::WebPage* page = nullptr;
    // Whether the page has finished emptying: until then its next "loaded"
    // would be the empty page's, not the next article's.
    bool empty = false;

    // The page, once emptied; one still emptying is of no use and goes.
    vl::WebPage* take() {
        const SparePage kept = std::exchange(*this, {});
        if (kept.widget && kept.empty)
            return kept.page;
        delete kept.widget;
        return nullptr;
    }
};

SparePage& spare() {
    static SparePage kept;
    return kept;
}

void dropSparePage() {
    if (vl::WebPage* page = spare().take())
        delete page->widget();
}

void keepSparePage(vl::WebPage* page) {
    static const bool droppedOnQuit = [] {
        // The engine expects every page gone before it shuts down.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &dropSparePage);
        return true;
    }();
    Q_UNUSED(droppedOnQuit);
    dropSparePage();
    QWidget* widget = page->widget();
    widget->hide();
    // Its own window would be a new native window, which costs the next
    // reader the engine's drawing surface.
    widget->setParent(widget->window());
    spare() = {widget, page, false};
    page->setLinkHandler({});
    page->setLoadFinishedHandler([page](bool) {
        if (spare().page == page)
            spare().empty = true;
    });
    page->setHtml(QString());
}

vl::WebPage* takePage(QWidget* parent) {
    vl::WebPage* page = spare().take();
    if (!page)
        return vl::WebEngine::makePage(parent);
    page->widget()->setParent(parent);
    page->widget()->show();
    return page;
}


QAccessibleInterface* articleInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("ArticleWebView"))
        if (auto* view = qobject_cast<ArticleWebView*>(object))
            return new vl::AccessiblePage(
                view, QAccessible::Document, [view] { return view->text(); }, [view] { return view->holdsKeyboard(); });
    return nullptr;
}

QString plainText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

}  // namespace

ArticleWebView::ArticleWebView(vl::Console& console, QWidget* parent) : QWidget(parent), m_console(console) {
    vl::installAccessibleFactory(&articleInterface);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(qApp, &QApplication::focusChanged, this, &ArticleWebView::keyboardMoved);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ArticleWebView::keyboardMoved);
}

ArticleWebView::~ArticleWebView() {
    // A window closing takes its pages with it: one hidden is on its way out.
    if (m_page && window()->isVisible())
        keepSparePage(m_page);
}

vl::WebPage* ArticleWebView::page() {
    if (m_page)
        return m_page;
    m_page = takePage(this);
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
    showPage(document.html, document.url);
}

void ArticleWebView::showHtml(const QString& html) {
    showPage(html, QUrl());
}

void ArticleWebView::showPage(const QString& html, const QUrl& documentUrl) {
    m_documentUrl = documentUrl;
    m_text = plainText(html);
    if (vl::WebPage* shown = page())
        shown->setDocument(html, documentUrl);
}

// The keyboard in the page is the keyboard on the article, for screen
// readers too, which find nothing to read in the page's own objects.
bool ArticleWebView::holdsKeyboard() const {
    const QWidget* focused = QApplication::focusWidget();
    return (focused && isAncestorOf(focused)) || (m_page && m_page->holdsKeyboard());
}

void ArticleWebView::keyboardMoved() {
    const bool holds = holdsKeyboard();
    if (std::exchange(m_heldKeyboard, holds) || !holds)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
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
