#include "WebEngine.h"

#include <QByteArray>

namespace vl {

void WebEngine::prepare() {
    static const QByteArray shareRenderer = "--renderer-process-limit=1";
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains(shareRenderer))
        return;
    flags = (flags.trimmed() + ' ' + shareRenderer).trimmed();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

}  // namespace vl
