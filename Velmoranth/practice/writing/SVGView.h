#pragma once

#include "JavaScriptExecutor.h"
#include "SVGLoader.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace vl {
class WebPage;
}

// Shows one stroke-order drawing in an embedded web page that is transparent,
// does not scroll and takes no input: no clicks, no keys, no Tab stop (the
// engine's own widgets are kept out of the Tab order as it makes them). Whether the drawing animates lives only
// in the page: play, pause and isPlaying ask it by script. Screen readers see
// one picture, named by the view's accessible name.
class SVGView : public QWidget {
    Q_OBJECT
public:
    // The drawing resource `name` + "svg" under `style` (none: an empty
    // style text); none when the drawing is missing or unreadable, or no web
    // page can be made.
    static std::unique_ptr<SVGView> create(const QString& name, AnimationOwner animationOwner,
                                           const std::optional<SVGLoader::Style>& style, QWidget* parent = nullptr);

    SVGView(std::unique_ptr<SVGLoader> loader, QWidget* parent = nullptr);
    ~SVGView() override;

    // Made on first use, which starts the web engine when it is the first
    // page; none when the engine cannot be loaded.
    vl::WebPage* webView();
    const SVGLoader& loader() const { return *m_loader; }
    // Shows another drawing in the same page, which loads it (and says so)
    // as it loaded the first.
    void setLoader(std::unique_ptr<SVGLoader> loader);
    JavaScriptExecutor* executor();

    void play(JavaScriptExecutor::Completion completion = {});
    void pause(JavaScriptExecutor::Completion completion = {});
    // Receives true while the animation runs, false while it is paused, none
    // when the page cannot tell.
    void isPlaying(std::function<void(std::optional<bool>)> completion);

    // What shows under the drawing where the page is transparent: the page
    // draws in a window of its own, which the widgets beneath never show
    // through.
    void setBackdrop(const QImage& image);

signals:
    // The page has loaded (or failed to).
    void loaded(bool ok);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOutOfTabOrder(QWidget* widget);
    void setup();

    std::unique_ptr<SVGLoader> m_loader;
    vl::WebPage* m_webView = nullptr;
    JavaScriptExecutor* m_executor = nullptr;
};
