#pragma once

#include "NotificationCategory.h"
#include "UserNotification.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vl {

class NotificationCenterDelegate;

// The desktop's notification service as the program uses it: permission,
// categories, the delegate that decides how notifications are shown.
class NotificationCenter {
public:
    enum AuthorizationOption { authorizeBadge = 1, authorizeSound = 2, authorizeAlert = 4, authorizeProvisional = 64 };
    using AuthorizationCompletion = std::function<void(bool granted, std::optional<QString> error)>;

    virtual ~NotificationCenter() = default;

    virtual void setDelegate(NotificationCenterDelegate* delegate) = 0;
    virtual void setNotificationCategories(const QList<NotificationCategory>& categories) = 0;
    // The answer comes later, never from inside this call.
    virtual void requestAuthorization(int options, AuthorizationCompletion completion) = 0;
    // Readies the program for notifications sent from outside (new lessons).
    virtual void registerForRemoteNotifications() = 0;

    // The process's notification centre.
    static NotificationCenter& current();
};

}  // namespace vl
