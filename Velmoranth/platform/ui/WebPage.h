#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

namespace vl {

// A web page in a widget of its own, made by WebEngine::makePage. The page
// lives as long as its widget.
class WebPage {
public:
    // The value of the script's last expression statement; an invalid value
    // when there is none or the script failed.
    using ScriptCompletion = std::function<void(const QVariant& result)>;
    // Decides a link the user follows: true lets the page load it.
    using LinkHandler = std::function<bool(const QUrl& url)>;

    virtual ~WebPage() = default;

    virtual QWidget* widget() = 0;
    // The engine's own view inside widget(), for tests and tools that look
    // into the page (its title, its settings).
    virtual QObject* engineView() = 0;
    // Shows `html` (no base address) over a transparent background, without
    // scroll bars, focus or context menu.
    virtual void setHtml(const QString& html) = 0;
    // Shows a local document, `html` as read from the file at `documentUrl`,
    // whose pictures and style sheets resolve beside it. Its scripts do not
    // run and nothing loads from outside the document's folder. A document
    // page scrolls with scroll bars and takes keyboard focus.
    virtual void setDocument(const QString& html, const QUrl& documentUrl) = 0;
    // Whether the keyboard is in the page: its window has it.
    virtual bool holdsKeyboard() const = 0;
    // Asked for every link the user follows; without a handler every link loads.
    virtual void setLinkHandler(LinkHandler handler) = 0;
    virtual void runJavaScript(const QString& script, ScriptCompletion completion) = 0;
    // Told once the page of each setHtml or setDocument has loaded, or failed to.
    virtual void setLoadFinishedHandler(std::function<void(bool ok)> handler) = 0;
    // What shows through the page's transparent background, stretched over
    // the page: the page draws in a window of its own, which the widgets
    // beneath never show through. Without one, the widget's background
    // colour shows.
    virtual void setBackdrop(const QImage& image) = 0;
};

}  // namespace vl
