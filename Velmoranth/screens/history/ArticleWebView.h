#pragma once

#include "ArticleDocument.h"

#include <QWidget>

namespace vl {
class Console;
class WebPage;
}  // namespace vl

// The web view of the article readers: it shows a local document or an HTML
// text, runs no script, and sends each followed link where the article link
// policy says (the desktop's browser or mail program, the reader itself, or
// nowhere). The web engine starts with the first view that shows something.
class ArticleWebView : public QWidget {
    Q_OBJECT
public:
    explicit ArticleWebView(vl::Console& console, QWidget* parent = nullptr);
    // Hands the page on to the next view made.
    ~ArticleWebView() override;

    // Null when the web engine cannot be loaded.
    vl::WebPage* page();
    // The file shown; empty for a text or nothing.
    QUrl documentUrl() const { return m_documentUrl; }

    // The name screen readers give the page.
    void setArticleName(const QString& name);
    // The text of what it shows, as screen readers read it: the web engine's
    // own tree reaches them empty, so the view offers the article itself.
    const QString& text() const { return m_text; }
    // Whether the keyboard is in the page.
    bool holdsKeyboard() const;

    void showDocument(const ArticleDocument& document);
    // A text of no file: relative links and pictures resolve nowhere.
    void showHtml(const QString& html);

    // Sends a followed link where the policy says; true when the page should
    // load it itself. Public for the tests, which follow links without a mouse.
    bool followLink(const QUrl& link);

signals:
    void loadFinished(bool ok);

private:
    bool openLocally(const QUrl& target);
    void showPage(const QString& html, const QUrl& documentUrl);
    void keyboardMoved();

    vl::Console& m_console;
    vl::WebPage* m_page = nullptr;
    QUrl m_documentUrl;
    QString m_text;
    bool m_heldKeyboard = false;
};
