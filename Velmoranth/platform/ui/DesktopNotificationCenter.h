#pragma once

#include "NotificationCenter.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace vl {

// Notifications through the freedesktop notification service on the session
// bus. Permission is granted when a bus is reachable and a notification
// service runs on it (or can be started by it); otherwise it is denied.
class DesktopNotificationCenter : public QObject, public NotificationCenter {
    Q_OBJECT
public:
    explicit DesktopNotificationCenter(QDBusConnection bus, QObject* parent = nullptr);
    // The bus is asked for when first needed, on the main queue after the
    // request for permission: the session bus may still be connecting then.
    explicit DesktopNotificationCenter(std::function<QDBusConnection()> busSource, QObject* parent = nullptr);

    void setDelegate(NotificationCenterDelegate* delegate) override { m_delegate = delegate; }
    NotificationCenterDelegate* delegate() const { return m_delegate; }
    void setNotificationCategories(const QList<NotificationCategory>& categories) override;
    QList<NotificationCategory> notificationCategories() const { return m_categories; }
    void requestAuthorization(int options, AuthorizationCompletion completion) override;
    void registerForRemoteNotifications() override { m_registeredForRemote = true; }
    bool isRegisteredForRemoteNotifications() const { return m_registeredForRemote; }

    // A notification has arrived while the program runs: the delegate decides
    // whether it is shown; an alert goes to the desktop's notification service.
    void deliver(const UserNotification& notification);

    static const QString serviceName;

private:
    QDBusConnection& bus();
    void askForPermission(AuthorizationCompletion completion);
    void answer(bool granted, AuthorizationCompletion completion);
    void checkActivatable(AuthorizationCompletion completion);
    void show(const UserNotification& notification, int presentationOptions);

    std::function<QDBusConnection()> m_busSource;
    std::optional<QDBusConnection> m_bus;
    NotificationCenterDelegate* m_delegate = nullptr;
    QList<NotificationCategory> m_categories;
    bool m_authorized = false;
    bool m_registeredForRemote = false;
};

}  // namespace vl
