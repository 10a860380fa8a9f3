#include "WebEnginePage.h"

#include "FolderRequestFilter.h"
#include "QuickBackdrop.h"

#include <QApplication>
#include <QPointer>
#include <QJSValue>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWebEngineProfile>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>

namespace {

// A script's answer comes to a script function: `run` hands it on through
// `answered`, with the ticket of the call it answers.
constexpr const char* pageSource = R"(import QtQuick
import QtWebEngine
Item {
    signal answered(int ticket, var result)
    function run(script, ticket) {
        view.runJavaScript(script, function(result) { answered(ticket, result) })
    }
    WebEngineView {
        id: view
        objectName: "view"
        anchors.fill: parent
        focus: true
        backgroundColor: "transparent"
        settings.showScrollBars: false
    }
})";

QtMessageHandler passedOn = nullptr;

// The engine's QML types, as registered by Qt 6.4, say of three of their
// value types that they should not be used from QML; the pages do not.
void leaveOutTypeNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.endsWith(QLatin1String("You should not use it as a QML type.")))
        passedOn(type, context, message);
}

// One engine and one compiled page for every page: each page then costs only
// its own items.
QQmlComponent& pageComponent() {
    static QQmlComponent* component = [] {
        // As for the 3D scenes: the threaded render loop stops updating
        // windows made after another one has gone, and pages come and go.
        if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
            qputenv("QSG_RENDER_LOOP", "basic");
        auto* engine = new QQmlEngine(QCoreApplication::instance());
        QQuickWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(new FolderRequestFilter(engine));
        auto* made = new QQmlComponent(engine, engine);
        passedOn = qInstallMessageHandler(leaveOutTypeNotes);
        made->setData(pageSource, QUrl());
        qInstallMessageHandler(passedOn);
        return made;
    }();
    return *component;
}

QQuickItem* makePageItem() {
    QQmlComponent& component = pageComponent();
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item)
        qWarning("The web page cannot be made: %s", qPrintable(component.errorString()));
    return item;
}

QObject* settingsOf(QQuickItem* view) {
    return view->property("settings").value<QObject*>();
}

void load(QQuickItem* view, const QString& html, const QUrl& baseUrl) {
    QMetaObject::invokeMethod(view, "loadHtml", Q_ARG(QString, html), Q_ARG(QUrl, baseUrl));
}

// Script values come back as script objects where QML keeps them so.
QVariant plainValue(const QVariant& result) {
    const QVariant value =
        result.metaType() == QMetaType::fromType<QJSValue>() ? result.value<QJSValue>().toVariant() : result;
    return value.metaType() == QMetaType::fromType<std::nullptr_t>() ? QVariant() : value;
}

}  // namespace

WebEnginePage::WebEnginePage(QWidget* parent)
    : QWidget(parent), m_window(new QQuickView(pageComponent().engine(), nullptr)) {
    // Opaque, as the window it sits in: a window of another depth would show
    // black until its first frame.
    m_window->setColor(palette().color(QPalette::Window));
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_container = QWidget::createWindowContainer(m_window, this);
    // After the container's own handler, which takes the widgets' focus.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &WebEnginePage::handBackFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_container);
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_container);
    makeContent();
    setTakesInput(false);
}

// The container owns the window, and the window its items.
WebEnginePage::~WebEnginePage() = default;

void WebEnginePage::makeContent() {
    m_root = makePageItem();
    if (!m_root)
        return;
    m_window->setContent(QUrl(), nullptr, m_root);
    m_view = m_root->findChild<QQuickItem*>(QStringLiteral("view"));
    m_backdrop = new QuickBackdrop(m_root);
    // Keys reach the page's window before any widget: the ones that move
    // between the screen's controls or back out are taken there.
    m_window->installEventFilter(this);
    connect(m_view, SIGNAL(navigationRequested(QWebEngineNavigationRequest*)), this,
            SLOT(navigationRequested(QWebEngineNavigationRequest*)));
    connect(m_view, SIGNAL(loadingChanged(QWebEngineLoadingInfo)), this, SLOT(loadingChanged(QWebEngineLoadingInfo)));
    connect(m_view, SIGNAL(contextMenuRequested(QWebEngineContextMenuRequest*)), this,
            SLOT(contextMenuRequested(QWebEngineContextMenuRequest*)));
    connect(m_root, SIGNAL(answered(int, QVariant)), this, SLOT(answered(int, QVariant)));
}

QObject* WebEnginePage::engineView() {
    return m_view;
}

bool WebEnginePage::isReady() const {
    return m_view != nullptr;
}

void WebEnginePage::setTakesInput(bool takesInput) {
    m_container->setFocusPolicy(takesInput ? Qt::StrongFocus : Qt::NoFocus);
    m_window->setFlag(Qt::WindowTransparentForInput, !takesInput);
    m_window->setFlag(Qt::WindowDoesNotAcceptFocus, !takesInput);
}

void WebEnginePage::setHtml(const QString& html) {
    load(m_view, html, QUrl());
}

void WebEnginePage::setDocument(const QString& html, const QUrl& documentUrl) {
    QObject* settings = settingsOf(m_view);
    settings->setProperty("javascriptEnabled", false);
    settings->setProperty("localContentCanAccessRemoteUrls", false);
    settings->setProperty("showScrollBars", true);
    setTakesInput(true);
    load(m_view, html, documentUrl);
}

bool WebEnginePage::holdsKeyboard() const {
    return QGuiApplication::focusWindow() == m_window;
}

void WebEnginePage::setLinkHandler(LinkHandler handler) {
    m_linkHandler = std::move(handler);
}

void WebEnginePage::runJavaScript(const QString& script, ScriptCompletion completion) {
    const int ticket = m_nextTicket++;
    if (completion)
        m_completions.emplace(ticket, std::move(completion));
    QMetaObject::invokeMethod(m_root, "run", Q_ARG(QVariant, script), Q_ARG(QVariant, ticket));
}

void WebEnginePage::setLoadFinishedHandler(std::function<void(bool ok)> handler) {
    m_loadFinished = std::move(handler);
}

void WebEnginePage::setBackdrop(const QImage& image) {
    m_backdrop->setImage(image);
}

void WebEnginePage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_window->setColor(palette().color(QPalette::Window));
}

bool WebEnginePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window)
        return QWidget::eventFilter(watched, event);
    // Taken before the container lets the focus go.
    if (event->type() == QEvent::FocusIn) {
        m_focusBefore = QApplication::focusWidget();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::ShiftModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        passOnFocus(key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier);
        return true;
    case Qt::Key_Escape:
        sendToScreen(*key);
        return true;
    default: return false;
    }
}

// Some platforms (offscreen among them) activate every window they show,
// whatever its flags, and the container then takes the focus from the widget
// that had it. A page that takes no keys gives both back at once, before
// anything else sees the focus gone.
void WebEnginePage::handBackFocus(QWindow* focusWindow) {
    if (focusWindow != m_window || !m_window->flags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    if (m_focusBefore)
        m_focusBefore->setFocus(Qt::ActiveWindowFocusReason);
    window()->activateWindow();
}

// Tab leaves the page at once: the shipped documents hold no links to step
// through, and the engine inside a window of its own would otherwise keep
// Tab going round the page.
void WebEnginePage::passOnFocus(bool next) {
    focusNextPrevChild(next);
    window()->activateWindow();
}

// Sent to this widget, a key travels up to the screens around it, as one the
// page left alone would.
void WebEnginePage::sendToScreen(const QKeyEvent& key) {
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(this, &copy);
}

void WebEnginePage::navigationRequested(QWebEngineNavigationRequest* request) {
    if (request->navigationType() == QWebEngineNavigationRequest::LinkClickedNavigation && m_linkHandler &&
        !m_linkHandler(request->url()))
        request->reject();
}

void WebEnginePage::loadingChanged(const QWebEngineLoadingInfo& info) {
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus || !m_loadFinished)
        return;
    m_loadFinished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
}

void WebEnginePage::contextMenuRequested(QWebEngineContextMenuRequest* request) {
    request->setAccepted(true);
}

void WebEnginePage::answered(int ticket, const QVariant& result) {
    const auto found = m_completions.find(ticket);
    if (found == m_completions.end())
        return;
    const ScriptCompletion completion = std::move(found->second);
    m_completions.erase(found);
    completion(plainValue(result));
}

vl::WebPage* velmoranth_make_web_page(QWidget* parent) {
    auto* page = new WebEnginePage(parent);
    if (page->isReady())
        return page;
    delete page;
    return nullptr;
}

void velmoranth_warm_up_web_engine() {
    // Kept for the rest of the run: it holds the shared renderer process
    // open for the pages to come.
    static QQuickItem* page = nullptr;
    if (page)
        return;
    page = makePageItem();
    if (page)
        load(page->findChild<QQuickItem*>(QStringLiteral("view")), QString(), QUrl());
}
