#include "WebEngine.h"

#include "Console.h"
#include "WebPage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>

// Qt's own setter of the context every other one shares with; the engine
// draws through it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace vl {

const QString WebEngine::moduleName = QStringLiteral("velmoranth_webengine.so");

namespace {

using MakePage = WebPage* (*)(QWidget* parent);

// Only the program's own folders: never the working directory or a search path.
QString modulePath() {
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {dir + "/../lib/" + WebEngine::moduleName, dir + "/" + WebEngine::moduleName}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return {};
}

// The engine expects the shared context to exist before it loads, which it
// would when loaded with the program; made here instead, so a start without
// web pages sets up no graphics context at all. Without graphics (offscreen)
// the engine draws in software.
void shareGraphicsContext() {
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext;
    if (!context->create()) {
        delete context;
        return;
    }
    qt_gl_set_global_share_context(context);
}

MakePage& factory() {
    static MakePage make = nullptr;
    return make;
}

MakePage loadFactory() {
    static bool tried = false;
    if (tried)
        return factory();
    tried = true;
    WebEngine::prepare();
    const QString path = modulePath();
    if (path.isEmpty()) {
        Console::standard().print("Web engine module " + WebEngine::moduleName + " not found");
        return nullptr;
    }
    shareGraphicsContext();
    // Kept loaded for the rest of the process: pages made by it may outlive any caller.
    auto* library = new QLibrary(path);
    factory() = reinterpret_cast<MakePage>(library->resolve("velmoranth_make_web_page"));
    if (!factory())
        Console::standard().print("Web engine module: " + library->errorString());
    return factory();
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

WebPage* WebEngine::makePage(QWidget* parent) {
    const MakePage make = loadFactory();
    return make ? make(parent) : nullptr;
}

bool WebEngine::isLoaded() {
    return factory() != nullptr;
}

}  // namespace vl
