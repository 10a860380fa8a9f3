#pragma once

#include "UserNotification.h"

#include <functional>

namespace vl {

// Decides how a notification that arrives while the program is in front is
// shown, and hears of the learner's answer to one.
class NotificationCenterDelegate {
public:
    enum PresentationOption { presentBadge = 1, presentSound = 2, presentAlert = 4 };

    virtual ~NotificationCenterDelegate() = default;
    virtual void willPresentNotification(const UserNotification& notification,
                                         std::function<void(int presentationOptions)> completion) = 0;
    virtual void didReceiveNotificationResponse(const UserNotification& notification,
                                                std::function<void()> completion) = 0;
};

}  // namespace vl
