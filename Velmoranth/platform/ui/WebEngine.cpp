#include "WebEngine.h"

#include "Console.h"
#include "Module.h"
#include "Scheduler.h"
#include "SharedGraphicsContext.h"
#include "WebPage.h"

#include <QByteArray>

namespace vl {

namespace {

constexpr double warmUpStepGap = 0.05;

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
    // Each step holds the main thread for a good part of a second on a busy
    // machine: one step per pass of the event loop, with a gap between, lets
    // the clicks and paints that come meanwhile through.
    static bool started = false;
    if (started)
        return;
    started = true;
    SharedGraphicsContext::ensure();
    Scheduler::main().after(warmUpStepGap, nullptr, [] {
        const auto warm = engineFunction<void (*)()>("velmoranth_warm_up_web_engine");
        if (!warm)
            return;
        Scheduler::main().after(warmUpStepGap, nullptr, warm);
    });
}

WebPage* WebEngine::makePage(QWidget* parent) {
    const auto make = engineFunction<WebPage* (*)(QWidget*)>("velmoranth_make_web_page");
    return make ? make(parent) : nullptr;
}

bool WebEngine::isLoaded() {
    return module().isLoaded();
}

}  // namespace vl
