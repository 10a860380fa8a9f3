/*
 * Runs the launch steps through an AppPlatform: bar colours and shadow, the crash reporter, the
 * bar background, then the audio session and notifications. It sets the launch flag in the shared
 * settings only when sharedDefaults gives one. As the notification center's delegate, this object
 * asks for permission. Only a grant leads on to the new-lesson subscription and to registering for
 * remote notifications, which is queued on the main scheduler.
 */
#include "AppDelegate.h"

#include "AppPlatform.h"
#include "AudioSession.h"
#include "Console.h"
#include "NotificationCenter.h"
#include "Scheduler.h"
#include "SettingsSuite.h"
#include "UserDefaults.h"
#include "UserDefaultsKeys.h"

const QColor AppDelegate::tabBarTint = QColor(82, 125, 83);
const QColor AppDelegate::navigationBarTint = QColor(40, 170, 75);

namespace {

// An error description as the console shows a string value: quoted, escaped.
QString debugQuoted(QString text) {
    text.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n");
    return '"' + text + '"';
}

}  // namespace

AppDelegate::AppDelegate(AppPlatform& platform, vl::Console& console, QObject* parent)
    : QObject(parent), m_platform(platform), m_console(console),
      m_subscription(platform.publicCloudDatabase(), console) {}

bool AppDelegate::didFinishLaunching() {
    m_platform.setTabBarTintColor(tabBarTint);
    m_platform.setNavigationBarTintColor(navigationBarTint);
    m_platform.setNavigationBarShadowImage(QImage());
    m_platform.configureCrashReporter();
    m_platform.setNavigationBarBarTintColor(m_platform.systemBackgroundColor());
    setUpAudioSession();
    setUpNotifications();
    if (vl::SettingsSuite* shared = sharedDefaults())
        shared->setBool(UserDefaultsKeys::velmoranthUser, true);
    return true;
}

void AppDelegate::setUpAudioSession() {
    vl::AudioSession& session = m_platform.audioSession();
    const int options = vl::AudioSession::mixWithOthers | vl::AudioSession::allowBluetooth |
                        vl::AudioSession::defaultToSpeaker | vl::AudioSession::allowBluetoothA2DP;
    // An empty result means success. Activation is tried only when the category took, and
    // whichever error came first is printed.
    std::optional<QString> error = session.setCategory(vl::AudioSession::playback, vl::AudioSession::defaultMode, options);
    if (!error)
        error = session.setActive(true, 0);
    if (error)
        m_console.print(debugQuoted(*error));
}

void AppDelegate::setUpNotifications() {
    vl::NotificationCenter& center = m_platform.notificationCenter();
    center.setDelegate(this);
    center.setNotificationCategories({{NewLessonSubscription::categoryIdentifier, {}, {}, 0}});
    // The answer's error text is not used; only the grant decides.
    center.requestAuthorization(vl::NotificationCenter::authorizeAlert | vl::NotificationCenter::authorizeProvisional,
                                [this](bool granted, std::optional<QString>) { onAuthorization(granted); });
}

void AppDelegate::onAuthorization(bool granted) {
    if (!granted) {
        m_console.print("Notifications permission denied.");
        return;
    }
    m_console.print("Notifications permission granted.");
    m_subscription.subscribeNewLessonNotification();
    vl::Scheduler::main().async(this, [this] { m_platform.notificationCenter().registerForRemoteNotifications(); });
}

void AppDelegate::willPresentNotification(const vl::UserNotification&, std::function<void(int)> completion) {
    // Every notice arriving while the program is in front is shown as an alert, whatever it holds.
    completion(presentAlert);
}

void AppDelegate::didReceiveNotificationResponse(const vl::UserNotification&, std::function<void()> completion) {
    completion();
}
