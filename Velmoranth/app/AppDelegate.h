#pragma once

#include "NewLessonSubscription.h"
#include "NotificationCenterDelegate.h"

#include <QObject>

class AppPlatform;

namespace vl {
class Console;
}

// Sets the program up once at start: the look of the bars, the crash
// reporter, the audio session, notifications and the new-lesson
// subscription, and the launch flag shared with the widget.
class AppDelegate : public QObject, public vl::NotificationCenterDelegate {
    Q_OBJECT
public:
    AppDelegate(AppPlatform& platform, vl::Console& console, QObject* parent = nullptr);

    // The launch steps, in order; always true.
    bool didFinishLaunching();

    void willPresentNotification(const vl::UserNotification& notification,
                                 std::function<void(int)> completion) override;
    void didReceiveNotificationResponse(const vl::UserNotification& notification,
                                        std::function<void()> completion) override;

    static const QColor tabBarTint;
    static const QColor navigationBarTint;

private:
    void setUpAudioSession();
    void setUpNotifications();
    void onAuthorization(bool granted);

    AppPlatform& m_platform;
    vl::Console& m_console;
    NewLessonSubscription m_subscription;
};
