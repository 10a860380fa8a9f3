#include "WebEngine.h"

#include "Console.h"
#include "Module.h"
#include "SharedGraphicsContext.h"
#include "WebPage.h"

#include <QByteArray>

namespace vl {

namespace {

Module& module() {
    static Module engine(WebEngine::moduleName, Console::standard());
    return engine;
}

// The engine expects the shared graphics context and its flags before it
// loads, as it would find them when loaded with the program.
template <typename F>
F engineFunction(const char* symbol) {
    if (!module().isLoaded()) {
        WebEngine::prepare();
        SharedGraphicsContext::ensure();
    }
    return module().function<F>(symbol);
}

}  // namespace

void WebEngine::prepare() {
    static const QByteArray shareRenderer = "--renderer-process-limit=1";
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains(shareRenderer))
        return;
    flags = (flags.trimmed() + ' ' + shareRenderer).trimmed();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

void WebEngine::warmUp() {
    if (const auto warm = engineFunction<void (*)()>("velmoranth_warm_up_web_engine"))
        warm();
}

WebPage* WebEngine::makePage(QWidget* parent) {
    const auto make = engineFunction<WebPage* (*)(QWidget*)>("velmoranth_make_web_page");
    return make ? make(parent) : nullptr;
}

bool WebEngine::isLoaded() {
    return module().isLoaded();
}

}  // namespace vl
