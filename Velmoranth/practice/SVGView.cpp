/*
 * Shows an SVG animation in a web view that takes no input. create loads the named SVG with
 * optional CSS and returns null if loading fails; the constructor lays out the web view and sets
 * the loader's HTML. play, pause and isPlaying send AnimationScript code for the loader's
 * animation owner through a JavaScriptExecutor made on first use. Their answers therefore arrive
 * later, on the main queue.
 */
#include "SVGView.h"

#include "AnimationScript.h"
#include "WebEngine.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

std::unique_ptr<SVGView> SVGView::create(const QString& name, AnimationOwner animationOwner,
                                         const std::optional<SVGLoader::Style>& style, QWidget* parent) {
    // Without a style, an empty CSS string is passed.
    std::unique_ptr<SVGLoader> loader = SVGLoader::load(name, animationOwner, style ? style->rawCSS : QString());
    if (!loader)
        return nullptr;
    return std::make_unique<SVGView>(std::move(loader), parent);
}

SVGView::SVGView(std::unique_ptr<SVGLoader> loader, QWidget* parent) : QWidget(parent), m_loader(std::move(loader)) {
    setup();
}

SVGView::~SVGView() = default;

QWebEngineView* SVGView::webView() {
    // Made on first use, after the web engine is prepared. It is parented to this widget, so it is
    // deleted with it.
    if (!m_webView) {
        vl::WebEngine::prepare();
        m_webView = new QWebEngineView(this);
    }
    return m_webView;
}

JavaScriptExecutor* SVGView::executor() {
    // Parented to this widget, so it is deleted with it. Because it watches the web view, scripts
    // whose view is gone are dropped.
    if (!m_executor) {
        m_executor = new JavaScriptExecutor(webView());
        m_executor->setParent(this);
    }
    return m_executor;
}

void SVGView::setup() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webView());
    // A picture to look at: clicks, wheel and keys pass it by.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    // The inner web view has its own focus and context-menu handling, so these are switched off on
    // it separately from the wrapper.
    webView()->setFocusPolicy(Qt::NoFocus);
    webView()->setContextMenuPolicy(Qt::NoContextMenu);
    webView()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    // Together with auto-fill being off, a transparent page lets whatever is behind the widget
    // show around the drawing.
    webView()->page()->setBackgroundColor(Qt::transparent);
    webView()->setHtml(m_loader->html());
}

void SVGView::play(JavaScriptExecutor::Completion completion) {
    executor()->evaluate(AnimationScript::play(m_loader->animationOwner()), std::move(completion));
}

void SVGView::pause(JavaScriptExecutor::Completion completion) {
    executor()->evaluate(AnimationScript::pause(m_loader->animationOwner()), std::move(completion));
}

void SVGView::isPlaying(std::function<void(std::optional<bool>)> completion) {
    // The owner is captured by value, so the reply is interpreted without reading the loader
    // again.
    const AnimationOwner owner = m_loader->animationOwner();
    executor()->evaluate(AnimationScript::isPlaying(owner),
                         [owner, completion = std::move(completion)](const QVariant& result) {
                             completion(AnimationScript::isPlayingFromResult(owner, result));
                         });
}
