/*
 * Hosts one drawing's page in a web widget and controls its animation only through scripts. create
 * loads the drawing and makes the page, and setup embeds the page's widget, keeps it and every
 * widget the engine adds later out of focus, reports loads through `loaded` and sets the HTML.
 * play, pause and isPlaying run the loader's owner-specific scripts through a lazily made executor
 * parented to the view.
 */
#include "SVGView.h"

#include "AccessiblePage.h"
#include "AnimationScript.h"
#include "WebEngine.h"
#include "WebPage.h"
#include "installAccessibleFactory.h"

#include <QChildEvent>
#include <QVBoxLayout>

namespace {

// A picture to screen readers, named by its screen: the page holding it
// reaches them as an empty document.
QAccessibleInterface* drawingInterface(const QString& className, QObject* object) {
    // For any other object the factory gives null, leaving it to the other factories.
    if (className == QLatin1String("SVGView") && object->isWidgetType())
        return new vl::AccessiblePage(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

std::unique_ptr<SVGView> SVGView::create(const QString& name, AnimationOwner animationOwner,
                                         const std::optional<SVGLoader::Style>& style, QWidget* parent) {
    // Without a style, the page gets empty caller CSS.
    std::unique_ptr<SVGLoader> loader = SVGLoader::load(name, animationOwner, style ? style->rawCSS : QString());
    if (!loader)
        return nullptr;
    auto view = std::make_unique<SVGView>(std::move(loader), parent);
    // setup has already tried to make the page; none here means the engine could not be loaded,
    // and the unique_ptr then destroys the view.
    if (!view->webView())
        return nullptr;
    return view;
}

SVGView::SVGView(std::unique_ptr<SVGLoader> loader, QWidget* parent) : QWidget(parent), m_loader(std::move(loader)) {
    setup();
}

SVGView::~SVGView() = default;

vl::WebPage* SVGView::webView() {
    // Tried again on each call while it is still null.
    if (!m_webView)
        m_webView = vl::WebEngine::makePage(this);
    return m_webView;
}

void SVGView::setLoader(std::unique_ptr<SVGLoader> loader) {
    m_loader = std::move(loader);
    // The handler from setup reports this load through `loaded` as well.
    if (m_webView)
        m_webView->setHtml(m_loader->html());
}

JavaScriptExecutor* SVGView::executor() {
    if (!m_executor) {
        // Without a page the executor has no web view, and its scripts are dropped unanswered.
        m_executor = new JavaScriptExecutor(webView());
        // Parented, so it is destroyed with the view, and its pending scripts go with it.
        m_executor->setParent(this);
    }
    return m_executor;
}

void SVGView::setup() {
    vl::installAccessibleFactory(&drawingInterface);
    // A picture to look at: clicks, wheel and keys pass it by.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    vl::WebPage* page = webView();
    if (!page)
        return;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page->widget());
    // Widgets the engine adds later are caught by the event filter installed here.
    keepOutOfTabOrder(page->widget());
    page->setLoadFinishedHandler([this](bool ok) { emit loaded(ok); });
    // Set after the handler, so the first load's finish is reported.
    page->setHtml(m_loader->html());
}

void SVGView::keepOutOfTabOrder(QWidget* widget) {
    widget->setFocusPolicy(Qt::NoFocus);
    widget->installEventFilter(this);
    // Recursing over direct children reaches every descendant, and each gets the filter.
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        keepOutOfTabOrder(child);
}

bool SVGView::eventFilter(QObject* watched, QEvent* event) {
    // A new child widget, once polished, is treated the same way and so watches for children of
    // its own.
    if (event->type() == QEvent::ChildPolished) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            keepOutOfTabOrder(static_cast<QWidget*>(child));
    }
    // The event is only observed, never consumed.
    return QWidget::eventFilter(watched, event);
}

void SVGView::setBackdrop(const QImage& image) {
    if (m_webView)
        m_webView->setBackdrop(image);
}

void SVGView::play(JavaScriptExecutor::Completion completion) {
    // The script follows the current loader's owner and waits on the main queue, behind the
    // caller's current work.
    executor()->evaluate(AnimationScript::play(m_loader->animationOwner()), std::move(completion));
}

void SVGView::pause(JavaScriptExecutor::Completion completion) {
    executor()->evaluate(AnimationScript::pause(m_loader->animationOwner()), std::move(completion));
}

void SVGView::isPlaying(std::function<void(std::optional<bool>)> completion) {
    // Captured now, so the answer is read for the owner the query was written for, even if
    // setLoader runs first.
    const AnimationOwner owner = m_loader->animationOwner();
    executor()->evaluate(AnimationScript::isPlaying(owner),
                         [owner, completion = std::move(completion)](const QVariant& result) {
                             completion(AnimationScript::isPlayingFromResult(owner, result));
                         });
}
