/*
 * Shows an HTML article in an ArticleWebView under a close button. viewDidLoad first tries the
 * named resource through ArticleDocument::load and falls back to the given text when that yields
 * nothing. The web view and close button are each created once and reused. Both the button and
 * Escape go through dismissReadingView.
 */
#include "ReadHTMLViewController.h"

#include "ArticleWebView.h"
#include "BarButton.h"
#include "Console.h"
#include "Image.h"
#include "NavigationItem.h"
#include "nameControl.h"
#include "SystemColors.h"

#include <QKeyEvent>
#include <QVBoxLayout>

// Without a console given, the standard one is used.
ReadHTMLViewController::ReadHTMLViewController(QWidget* parent)
    : ReadHTMLViewController(vl::Console::standard(), parent) {}

ReadHTMLViewController::ReadHTMLViewController(vl::Console& console, QWidget* parent)
    : vl::Screen(parent), m_console(console) {}

ArticleWebView* ReadHTMLViewController::webview() {
    if (!m_webview)
        m_webview = new ArticleWebView(m_console, this);
    return m_webview;
}

void ReadHTMLViewController::setupNavigationItem() {
    // The guard keeps one button and one clicked connection, so calling setupNavigationItem again
    // does not dismiss twice per click.
    if (!m_closeButton) {
        m_closeButton = new vl::BarButton(vl::Image::named("xmark"), this);
        vl::nameControl(m_closeButton, "title.close");
        connect(m_closeButton, &QAbstractButton::clicked, this, &ReadHTMLViewController::dismissReadingView);
    }
    navigationItem().setLeftBarButtonItem(m_closeButton);
}

void ReadHTMLViewController::dismissReadingView() {
    dismiss(true);
}

void ReadHTMLViewController::viewDidLoad() {
    setBackgroundColor(vl::SystemColors::systemBackground());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webview());
    // The title is read once here, so it must be set before the view loads.
    webview()->setArticleName(title());
    std::optional<ArticleDocument> document;
    // A missing resource leaves document empty and the text is used; with neither set the view
    // shows nothing.
    if (m_htmlName)
        document = ArticleDocument::load({*m_htmlName}, m_console);
    if (document)
        webview()->showDocument(*document);
    else if (m_htmlString)
        webview()->showHtml(*m_htmlString);
}

void ReadHTMLViewController::viewDidAppear(bool) {
    // Focus goes to the page so arrow keys scroll it without a click first.
    webview()->setFocus(Qt::OtherFocusReason);
}

void ReadHTMLViewController::keyPressEvent(QKeyEvent* event) {
    // Escape is consumed here; every other key goes on to the base screen.
    if (event->key() == Qt::Key_Escape) {
        dismissReadingView();
        return;
    }
    vl::Screen::keyPressEvent(event);
}
