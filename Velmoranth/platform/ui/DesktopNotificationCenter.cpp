/*
 * Sends notifications through the desktop notification service on the session bus.
 * requestAuthorization queues askForPermission on the event loop. It asks the bus daemon whether
 * the service has an owner, and if not, whether the bus can start it; answer stores the result in
 * m_authorized and calls the completion. deliver reads m_authorized, so a notification that
 * arrives before the answer, or after a denial, is dropped. The connection comes from bus(), which
 * fetches it on first use and caches it.
 */
#include "DesktopNotificationCenter.h"

#include "NotificationCenterDelegate.h"
#include "SessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace vl {

const QString DesktopNotificationCenter::serviceName = QStringLiteral("org.freedesktop.Notifications");

namespace {

const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString busPath = QStringLiteral("/org/freedesktop/DBus");

// The watcher is parented to `context` and connected through it, so the callback never runs after
// `context` is gone. deleteLater is used because the watcher is still emitting finished when the
// lambda runs.
void whenAnswered(const QDBusPendingCall& call, QObject* context, std::function<void(const QDBusMessage&)> then) {
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        then(watcher->reply());
    });
}

// Returns `fallback` for an error reply or one with no arguments, and otherwise whatever `read`
// makes of the first argument. For example, an error reply to NameHasOwner yields false, which
// leads on to checkActivatable.
bool firstArgument(const QDBusMessage& reply, auto fallback, auto read) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return fallback;
    return read(reply.arguments().first());
}

}  // namespace

// The lambda is stored, not called: bus() calls it the first time a connection is needed.
NotificationCenter& NotificationCenter::current() {
    // Lives as long as the process: the bus connection must outlast every caller.
    // The bus is asked for once the launch is over: connecting to it on the
    // main thread held the first window up by a few milliseconds.
    static auto* center = new DesktopNotificationCenter([] { return sessionBusIfConfigured(); });
    return *center;
}

// The connection is captured by value, so the lazy path always returns this same bus.
DesktopNotificationCenter::DesktopNotificationCenter(QDBusConnection bus, QObject* parent)
    : DesktopNotificationCenter([bus] { return bus; }, parent) {}

DesktopNotificationCenter::DesktopNotificationCenter(std::function<QDBusConnection()> busSource, QObject* parent)
    : QObject(parent), m_busSource(std::move(busSource)) {}

// m_busSource is called at most once; the reference stays valid as long as this object does.
QDBusConnection& DesktopNotificationCenter::bus() {
    if (!m_bus)
        m_bus = m_busSource();
    return *m_bus;
}

void DesktopNotificationCenter::setNotificationCategories(const QList<NotificationCategory>& categories) {
    // Only stored for notificationCategories(); show() does not use them.
    m_categories = categories;
}

// The options are ignored: permission depends only on the bus and the service.
void DesktopNotificationCenter::requestAuthorization(int, AuthorizationCompletion completion) {
    // The answer comes later in any case; asked on the main queue, after the
    // launch, the question finds the session bus connected.
    QMetaObject::invokeMethod(this, [this, completion] { askForPermission(completion); }, Qt::QueuedConnection);
}

void DesktopNotificationCenter::askForPermission(AuthorizationCompletion completion) {
    // Without a connected bus the request is denied at once, with no bus call.
    if (!bus().isConnected()) {
        answer(false, completion);
        return;
    }
    // NameHasOwner asks whether some process owns serviceName at this moment.
    const QDBusMessage hasOwner =
        QDBusMessage::createMethodCall(busService, busPath, busService, "NameHasOwner") << serviceName;
    whenAnswered(bus().asyncCall(hasOwner), this, [this, completion](const QDBusMessage& reply) {
        if (firstArgument(reply, false, [](const QVariant& value) { return value.toBool(); }))
            answer(true, completion);
        else
            checkActivatable(completion);
    });
}

void DesktopNotificationCenter::checkActivatable(AuthorizationCompletion completion) {
    // A service that is not running still counts if the bus can start it on demand, that is, if it
    // appears among the activatable names.
    const QDBusMessage list = QDBusMessage::createMethodCall(busService, busPath, busService, "ListActivatableNames");
    whenAnswered(bus().asyncCall(list), this, [this, completion](const QDBusMessage& reply) {
        answer(firstArgument(reply, false,
                             [](const QVariant& value) { return value.toStringList().contains(serviceName); }),
               completion);
    });
}

void DesktopNotificationCenter::answer(bool granted, AuthorizationCompletion completion) {
    // Each answer overwrites the previous one; the error argument passed to the completion is
    // always empty here.
    m_authorized = granted;
    completion(granted, std::nullopt);
}

void DesktopNotificationCenter::deliver(const UserNotification& notification) {
    if (!m_authorized || !m_delegate)
        return;
    // The delegate may answer later, so the guard keeps a center destroyed in the meantime from
    // being used.
    QPointer<DesktopNotificationCenter> self(this);
    m_delegate->willPresentNotification(notification, [self, notification](int options) {
        // Only presentAlert leads to a desktop notification; presentSound alone shows nothing.
        if (self && (options & NotificationCenterDelegate::presentAlert))
            self->show(notification, options);
    });
}

void DesktopNotificationCenter::show(const UserNotification& notification, int options) {
    QDBusMessage notify = QDBusMessage::createMethodCall(serviceName, "/org/freedesktop/Notifications",
                                                         serviceName, "Notify");
    const QVariantMap hints{{"desktop-entry", "velmoranth"}, {"suppress-sound", !(options & NotificationCenterDelegate::presentSound)}};
    // The arguments follow the Notify order: application name, replaced id 0 (a new notification),
    // no icon, summary, body, no actions, hints, and a timeout of -1 (the server's default). The
    // reply is not awaited.
    notify << QString("Velmoranth") << uint(0) << QString() << notification.title << notification.body
           << QStringList() << hints << int(-1);
    bus().asyncCall(notify);
}

}  // namespace vl
