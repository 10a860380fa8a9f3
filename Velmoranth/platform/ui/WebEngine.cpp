#include "WebEngine.h"

#include "Console.h"
#include "SharedGraphicsContext.h"
#include "WebPage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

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
    // The engine expects the shared context before it loads, as it would find
    // it when loaded with the program.
    SharedGraphicsContext::ensure();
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
