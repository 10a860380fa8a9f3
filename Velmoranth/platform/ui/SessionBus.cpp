#include "SessionBus.h"

#include <QFileInfo>
#include <QString>
#include <QThreadPool>

namespace vl {

namespace {

constexpr char addressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// Not a transport the bus library knows: connecting fails with a bad address
// and never falls back to launching a bus.
constexpr char refusedAddress[] = "disabled:";

}  // namespace

bool isSessionBusConfigured() {
    const QByteArray address = qgetenv(addressVariable);
    if (!address.isEmpty())
        return address != refusedAddress;
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeFolder.isEmpty() && QFileInfo::exists(runtimeFolder + "/bus");
}

QDBusConnection sessionBusIfConfigured() {
    return isSessionBusConfigured() ? QDBusConnection::sessionBus() : QDBusConnection(QString());
}

void keepSessionBusUnlaunched() {
    if (!isSessionBusConfigured())
        qputenv(addressVariable, refusedAddress);
}

void connectSessionBusEarly() {
    if (isSessionBusConfigured())
        QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

}  // namespace vl
