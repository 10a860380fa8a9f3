#pragma once

#include "Screen.h"

#include <optional>

class ArticleWebView;

namespace vl {
class BarButton;
class Console;
}  // namespace vl

// A reader of a local HTML document presented on its own, with a close button
// on the left of its bar: either a text it is given or a named resource
// (the named resource wins when both are set and it exists). The caller sets
// the fields, calls setupNavigationItem, and presents the reader at the root
// of a navigation stack; the close button and Escape dismiss that stack.
class ReadHTMLViewController : public vl::Screen {
    Q_OBJECT
public:
    explicit ReadHTMLViewController(QWidget* parent = nullptr);
    ReadHTMLViewController(vl::Console& console, QWidget* parent = nullptr);

    // Made on first use.
    ArticleWebView* webview();

    const std::optional<QString>& htmlString() const { return m_htmlString; }
    void setHtmlString(std::optional<QString> html) { m_htmlString = std::move(html); }
    // The resource's name without its "html" extension.
    const std::optional<QString>& htmlName() const { return m_htmlName; }
    void setHtmlName(std::optional<QString> name) { m_htmlName = std::move(name); }

    void setupNavigationItem();
    void dismissReadingView();

    vl::BarButton* closeButton() const { return m_closeButton; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    vl::Console& m_console;
    ArticleWebView* m_webview = nullptr;
    vl::BarButton* m_closeButton = nullptr;
    std::optional<QString> m_htmlString;
    std::optional<QString> m_htmlName;
};
