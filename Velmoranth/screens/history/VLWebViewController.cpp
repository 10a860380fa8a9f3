/*
 * Reads one history article in an ArticleWebView. reading() builds a reader with the article and
 * its localized name as title, and viewDidLoad loads the article's document, trying the interface
 * language's resource before the base one.
 */
#include "VLWebViewController.h"

#include "ArticleWebView.h"
#include "Console.h"
#include "SystemColors.h"

#include <QVBoxLayout>

VLWebViewController::VLWebViewController(QWidget* parent) : VLWebViewController(vl::Console::standard(), parent) {}

VLWebViewController::VLWebViewController(vl::Console& console, QWidget* parent)
    : vl::Screen(parent), m_console(console) {}

VLWebViewController* VLWebViewController::reading(const HistoryData& history) {
    // Made without a parent; whoever pushes it takes it on.
    auto* reader = new VLWebViewController;
    reader->setHistory(history);
    reader->setTitle(history.localizedName());
    return reader;
}

ArticleWebView* VLWebViewController::webview() {
    if (!m_webview)
        m_webview = new ArticleWebView(m_console, this);
    return m_webview;
}

QStringList VLWebViewController::articleNames(const HistoryData& history) {
    // When the localized name equals htmlName, the list holds one name; otherwise the localized
    // one comes first, then htmlName.
    QStringList names{history.localizedHtmlName()};
    if (!names.contains(history.htmlName))
        names << history.htmlName;
    return names;
}

void VLWebViewController::viewDidLoad() {
    setBackgroundColor(vl::SystemColors::systemBackground());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webview());
    webview()->setArticleName(title());
    // Without an article the view still gets its title but shows no page.
    if (!m_history)
        return;
    // When neither resource loads, the web view stays empty.
    if (auto document = ArticleDocument::load(articleNames(*m_history), m_console))
        webview()->showDocument(*document);
}

void VLWebViewController::viewDidAppear(bool) {
    // The keys scroll the article at once.
    webview()->setFocus(Qt::OtherFocusReason);
}
