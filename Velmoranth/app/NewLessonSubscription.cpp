/*
 * Makes sure one cloud subscription exists for new lessons. If the settings already hold its
 * identifier, nothing is sent. Otherwise a subscription with a fresh identifier is saved, and on
 * success the identifier it came back with is stored. Its category is the one AppDelegate
 * registers.
 */
#include "NewLessonSubscription.h"

#include "CloudDatabase.h"
#include "Console.h"
#include "SettingsSuite.h"
#include "UserDefaults.h"
#include "UserDefaultsKeys.h"

#include <QUuid>

NewLessonSubscription::NewLessonSubscription(vl::CloudDatabase& database, vl::Console& console)
    : m_database(database), m_console(console) {}

vl::CloudQuerySubscription NewLessonSubscription::makeSubscription(const QString& identifier) {
    vl::CloudQuerySubscription subscription;
    subscription.recordType = "Notification";
    subscription.matchesEveryRecord = true;
    subscription.subscriptionID = identifier;
    // Fires on creation only; edited or deleted records send nothing.
    subscription.options = vl::CloudQuerySubscription::firesOnRecordCreation;
    vl::CloudNotificationInfo& info = subscription.notificationInfo;
    info.titleLocalizationKey = "%1$@";
    info.titleLocalizationArgs = {"title"};
    info.alertLocalizationKey = "%1$@";
    info.alertLocalizationArgs = {"subtitle"};
    info.shouldBadge = false;
    info.shouldSendContentAvailable = false;
    info.category = categoryIdentifier;
    return subscription;
}

void NewLessonSubscription::subscribeNewLessonNotification() {
    if (const std::optional<QString> saved = lessonNotificationID()) {
        m_console.log("Already have VLLessonNotificationID " + *saved);
        return;
    }
    // Upper-case hyphenated hex, 36 characters, no braces.
    const QString identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_database.saveSubscription(makeSubscription(identifier), [this](auto saved, auto error) {
        handleNewLessonSubscriptionSaved(std::move(saved), std::move(error));
    });
}

void NewLessonSubscription::handleNewLessonSubscriptionSaved(std::optional<vl::CloudQuerySubscription> saved,
                                                             std::optional<QString> error) {
    // On error or an empty answer nothing is stored, so the next call tries again with a new
    // identifier.
    if (error) {
        m_console.log("Save VLLessonNotificationID err " + *error);
        return;
    }
    if (!saved)
        return;
    standardDefaults().setString(UserDefaultsKeys::lessonNotificationID, saved->subscriptionID);
    m_console.log("Save VLLessonNotificationID");
}
