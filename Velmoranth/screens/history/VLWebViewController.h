#pragma once

#include "HistoryData.h"
#include "Screen.h"

#include <optional>

class ArticleWebView;

namespace vl {
class Console;
}

// The reader of one history article, in the interface language. The caller
// sets the article and the title before the screen is first shown and pushes
// it onto a navigation stack.
class VLWebViewController : public vl::Screen {
    Q_OBJECT
public:
    explicit VLWebViewController(QWidget* parent = nullptr);
    VLWebViewController(vl::Console& console, QWidget* parent = nullptr);
    // A reader of `history` under the article's name, ready to push.
    static VLWebViewController* reading(const HistoryData& history);

    // Made on first use.
    ArticleWebView* webview();

    const std::optional<HistoryData>& history() const { return m_history; }
    // Read once, when the view loads; a later change shows nothing new.
    void setHistory(std::optional<HistoryData> history) { m_history = std::move(history); }

    // The article's resources in the order they are tried: the interface
    // language's, then the base language's.
    static QStringList articleNames(const HistoryData& history);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    vl::Console& m_console;
    ArticleWebView* m_webview = nullptr;
    std::optional<HistoryData> m_history;
};
