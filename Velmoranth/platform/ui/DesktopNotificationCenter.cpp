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

void whenAnswered(const QDBusPendingCall& call, QObject* context, std::function<void(const QDBusMessage&)> then) {
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        then(watcher->reply());
    });
}

bool firstArgument(const QDBusMessage& reply, auto fallback, auto read) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return fallback;
    return read(reply.arguments().first());
}

}  // namespace

NotificationCenter& NotificationCenter::current() {
    // Lives as long as the process: the bus connection must outlast every caller.
    static auto* center = new DesktopNotificationCenter(sessionBusIfConfigured());
    return *center;
}

DesktopNotificationCenter::DesktopNotificationCenter(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {}

void DesktopNotificationCenter::setNotificationCategories(const QList<NotificationCategory>& categories) {
    m_categories = categories;
}

void DesktopNotificationCenter::requestAuthorization(int, AuthorizationCompletion completion) {
    if (!m_bus.isConnected()) {
        QMetaObject::invokeMethod(this, [this, completion] { answer(false, completion); }, Qt::QueuedConnection);
        return;
    }
    const QDBusMessage hasOwner =
        QDBusMessage::createMethodCall(busService, busPath, busService, "NameHasOwner") << serviceName;
    whenAnswered(m_bus.asyncCall(hasOwner), this, [this, completion](const QDBusMessage& reply) {
        if (firstArgument(reply, false, [](const QVariant& value) { return value.toBool(); }))
            answer(true, completion);
        else
            checkActivatable(completion);
    });
}

void DesktopNotificationCenter::checkActivatable(AuthorizationCompletion completion) {
    const QDBusMessage list = QDBusMessage::createMethodCall(busService, busPath, busService, "ListActivatableNames");
    whenAnswered(m_bus.asyncCall(list), this, [this, completion](const QDBusMessage& reply) {
        answer(firstArgument(reply, false,
                             [](const QVariant& value) { return value.toStringList().contains(serviceName); }),
               completion);
    });
}

void DesktopNotificationCenter::answer(bool granted, AuthorizationCompletion completion) {
    m_authorized = granted;
    completion(granted, std::nullopt);
}

void DesktopNotificationCenter::deliver(const UserNotification& notification) {
    if (!m_authorized || !m_delegate)
        return;
    QPointer<DesktopNotificationCenter> self(this);
    m_delegate->willPresentNotification(notification, [self, notification](int options) {
        if (self && (options & NotificationCenterDelegate::presentAlert))
            self->show(notification, options);
    });
}

void DesktopNotificationCenter::show(const UserNotification& notification, int options) {
    QDBusMessage notify = QDBusMessage::createMethodCall(serviceName, "/org/freedesktop/Notifications",
                                                         serviceName, "Notify");
    const QVariantMap hints{{"desktop-entry", "velmoranth"}, {"suppress-sound", !(options & NotificationCenterDelegate::presentSound)}};
    notify << QString("Velmoranth") << uint(0) << QString() << notification.title << notification.body
           << QStringList() << hints << int(-1);
    m_bus.asyncCall(notify);
}

}  // namespace vl
