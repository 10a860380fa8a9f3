#include "SessionBus.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QString>
#include <QThreadPool>

namespace vl {

bool isSessionBusConfigured() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeFolder.isEmpty() && QFileInfo::exists(runtimeFolder + "/bus");
}

void connectSessionBusEarly() {
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

}  // namespace vl
