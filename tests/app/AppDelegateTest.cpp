/*
 * Tests AppDelegate against a FakeAppPlatform that records each platform call as a line in its
 * journal. The fixture gives fresh settings, a manual scheduler installed through ScopedScheduler
 * so that main-queue work waits for runPending, and a console whose printed lines land in that
 * same journal. Launch tests compare the journal with launchSteps, editing one entry for each
 * audio failure. Permission tests call the fake's answer and then drain the scheduler.
 */
#include "../support/QtPrinters.h"
#include "AppDelegate.h"
#include "FakeAppPlatform.h"
#include "JournalConsole.h"
#include "ManualScheduler.h"
#include "ScopedScheduler.h"
#include "SettingsFixture.h"
#include "UserDefaults.h"

#include <gtest/gtest.h>

namespace {

// Entry 5 is the audio category and entry 6 its activation; the failure tests edit the list at
// those positions.
const QStringList launchSteps{
    "tab bar tint 82,125,83",
    "navigation tint 40,170,75",
    "navigation shadow none",
    "crash reporter",
    "navigation background 250,250,250",
    "audio: category playback, options 45",
    "audio: active 1, options 0",
    "notifications: delegate",
    "notifications: categories com.velmoranth.newlesson",
    "notifications: request 68",
};

class AppDelegateTest : public ::testing::Test {
protected:
    SettingsFixture settings;
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope{scheduler};
    FakeAppPlatform platform;
    JournalConsole console{&platform.journal};
    // Members are built in declaration order, so the platform and console exist before the
    // delegate takes them.
    AppDelegate delegate{platform, console};
};

TEST_F(AppDelegateTest, LaunchRunsItsStepsInOrderAndMarksTheSharedSuite) {
    EXPECT_TRUE(delegate.didFinishLaunching());
    EXPECT_EQ(platform.journal, launchSteps);
    EXPECT_EQ(platform.notifications.delegate, &delegate);
    ASSERT_EQ(platform.notifications.categories.size(), 1);
    EXPECT_EQ(platform.notifications.categories.first(),
              (vl::NotificationCategory{"com.velmoranth.newlesson", {}, {}, 0}));
    EXPECT_EQ(settings.shared.boolValue("VLVelmoranthUser"), true);
}

TEST_F(AppDelegateTest, GrantedPermissionSubscribesThenRegistersOnTheMainQueue) {
    delegate.didFinishLaunching();
    platform.journal.clear();

    platform.notifications.answer(true, std::nullopt);
    // The grant is printed and saved at once; remote registration waits for the main queue.
    EXPECT_EQ(platform.journal, (QStringList{"print: Notifications permission granted.", "cloud: save Notification"}));

    scheduler.runPending();
    EXPECT_EQ(platform.journal.last(), "notifications: register remote");
    EXPECT_EQ(platform.journal.size(), 3);
}

TEST_F(AppDelegateTest, DeniedPermissionOnlySaysSo) {
    delegate.didFinishLaunching();
    platform.journal.clear();

    // The error text passed with a denial never reaches the journal, and no lesson notification ID
    // is stored.
    platform.notifications.answer(false, QString("ignored"));
    scheduler.runPending();
    EXPECT_EQ(platform.journal, QStringList{"print: Notifications permission denied."});
    EXPECT_EQ(lessonNotificationID(), std::nullopt);
}

TEST_F(AppDelegateTest, AnAudioCategoryFailureSkipsActivationAndTheLaunchGoesOn) {
    platform.audio.categoryError = "Session \"playback\" refused";
    EXPECT_TRUE(delegate.didFinishLaunching());

    QStringList expected = launchSteps;
    // A category failure prints the error in place of the activation line, and the notification
    // steps still follow.
    expected.replace(6, R"(print: "Session \"playback\" refused")");
    EXPECT_EQ(platform.journal, expected);
}

TEST_F(AppDelegateTest, AnActivationFailureIsPrintedAndTheLaunchGoesOn) {
    platform.audio.activationError = "no output device";
    EXPECT_TRUE(delegate.didFinishLaunching());

    QStringList expected = launchSteps;
    // An activation failure keeps the activation line and prints the error just after it, before
    // the notification delegate.
    expected.insert(7, R"(print: "no output device")");
    EXPECT_EQ(platform.journal, expected);
}

TEST_F(AppDelegateTest, ANotificationInFrontIsShownAsAnAlertWithoutSoundOrBadge) {
    int options = -1;
    delegate.willPresentNotification({"1", "New lesson", "Row ka", "com.velmoranth.newlesson"},
                                     [&](int presented) { options = presented; });
    EXPECT_EQ(options, vl::NotificationCenterDelegate::presentAlert);

    bool completed = false;
    // Even an empty response calls its completion.
    delegate.didReceiveNotificationResponse({}, [&] { completed = true; });
    EXPECT_TRUE(completed);
}

}  // namespace
