/*
 * Tests how the new-lesson subscription is saved to the cloud. A save is sent only when no
 * identifier is stored, and the identifier is written to settings only after the fake database
 * answers with success. A failure leaves nothing stored, so the next call sends again with a fresh
 * identifier, and an answer carrying neither a subscription nor an error changes nothing. A
 * separate test pins down every field of the subscription record.
 */
#include "../support/QtPrinters.h"
#include "FakeCloudDatabase.h"
#include "NewLessonSubscription.h"
#include "JournalConsole.h"
#include "SettingsFixture.h"
#include "UserDefaults.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace {

class NewLessonSubscriptionTest : public ::testing::Test {
protected:
    SettingsFixture settings;
    FakeCloudDatabase cloud;
    JournalConsole console;
    // Declared after cloud and console, so the references it is given point to objects that are
    // already built.
    NewLessonSubscription subscription{cloud, console};
};

TEST_F(NewLessonSubscriptionTest, ASuccessfulSaveStoresTheIdentifier) {
    subscription.subscribeNewLessonNotification();
    ASSERT_EQ(cloud.sent.size(), 1);
    const vl::CloudQuerySubscription& sent = cloud.sent.first();
    EXPECT_FALSE(QUuid::fromString(sent.subscriptionID).isNull()) << sent.subscriptionID.toStdString();
    // Comparing against a subscription rebuilt from the same identifier checks every field except
    // the random identifier itself.
    EXPECT_EQ(sent, NewLessonSubscription::makeSubscription(sent.subscriptionID));
    EXPECT_EQ(lessonNotificationID(), std::nullopt) << "nothing is stored before the answer";

    // Runs the pending completion; only now is the identifier written and the log line printed.
    cloud.answerSaved();
    EXPECT_EQ(lessonNotificationID(), sent.subscriptionID);
    EXPECT_EQ(console.lines(), QStringList{"log: Save VLLessonNotificationID"});
}

TEST_F(NewLessonSubscriptionTest, AnAlreadySavedSubscriptionIsNotSentAgain) {
    // Any stored identifier, whatever its form, makes the call log it and return without sending a
    // save.
    settings.standard.setString("VLLessonNotificationID", "A1B2");
    subscription.subscribeNewLessonNotification();
    EXPECT_TRUE(cloud.sent.isEmpty());
    EXPECT_EQ(console.lines(), QStringList{"log: Already have VLLessonNotificationID A1B2"});
}

TEST_F(NewLessonSubscriptionTest, AFailedSaveLeavesTheKeyAbsentAndTheNextStartTriesAgain) {
    subscription.subscribeNewLessonNotification();
    // The error text is passed through unchanged into the log line after "err".
    cloud.answerError("no cloud endpoint is set (setting \"VLCloudEndpoint\")");
    EXPECT_EQ(lessonNotificationID(), std::nullopt);
    EXPECT_EQ(console.lines(),
              QStringList{"log: Save VLLessonNotificationID err no cloud endpoint is set (setting \"VLCloudEndpoint\")"});

    subscription.subscribeNewLessonNotification();
    ASSERT_EQ(cloud.sent.size(), 2);
    // Each attempt makes its own identifier, so the retry is a new subscription and not the failed
    // one sent again.
    EXPECT_NE(cloud.sent[0].subscriptionID, cloud.sent[1].subscriptionID);
}

TEST_F(NewLessonSubscriptionTest, AnAnswerWithNeitherSubscriptionNorErrorChangesNothing) {
    // Calls the completion handler directly, with no save sent first.
    subscription.handleNewLessonSubscriptionSaved(std::nullopt, std::nullopt);
    EXPECT_EQ(lessonNotificationID(), std::nullopt);
    EXPECT_TRUE(console.lines().isEmpty());
}

TEST(NewLessonSubscriptionShape, EveryNewRecordBecomesANoticeInTheNewLessonCategory) {
    const vl::CloudQuerySubscription made = NewLessonSubscription::makeSubscription("ID");
    EXPECT_EQ(made.recordType, "Notification");
    EXPECT_TRUE(made.matchesEveryRecord);
    EXPECT_EQ(made.options, vl::CloudQuerySubscription::firesOnRecordCreation);
    // "%1$@" shows its first argument as it is, so the title and the alert come straight from the
    // record's title and subtitle fields.
    EXPECT_EQ(made.notificationInfo.titleLocalizationKey, "%1$@");
    EXPECT_EQ(made.notificationInfo.titleLocalizationArgs, QStringList{"title"});
    EXPECT_EQ(made.notificationInfo.alertLocalizationKey, "%1$@");
    EXPECT_EQ(made.notificationInfo.alertLocalizationArgs, QStringList{"subtitle"});
    EXPECT_FALSE(made.notificationInfo.shouldBadge);
    EXPECT_FALSE(made.notificationInfo.shouldSendContentAvailable);
    EXPECT_EQ(made.notificationInfo.category, "com.velmoranth.newlesson");
}

}  // namespace
