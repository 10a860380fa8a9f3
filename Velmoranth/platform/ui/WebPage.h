#pragma once

#include <QString>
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

    virtual ~WebPage() = default;

    virtual QWidget* widget() = 0;
    // Shows `html` (no base address) over a transparent background, without
    // scroll bars, focus or context menu.
    virtual void setHtml(const QString& html) = 0;
    virtual void runJavaScript(const QString& script, ScriptCompletion completion) = 0;
    // Told once the page of each setHtml has loaded, or failed to.
    virtual void setLoadFinishedHandler(std::function<void(bool ok)> handler) = 0;
};

}  // namespace vl
