/*
 * Test doubles for the platform the program launches on, built so that a test can read every
 * platform call of a launch, in the order made, from one list. FakeAppPlatform appends a line to
 * its public journal for each setter call and for configureCrashReporter. The audio session,
 * notification center and cloud database it hands out append to that same list. The audio fake
 * returns whatever error the test stored in categoryError or activationError. The notification
 * fake keeps the delegate, the categories and the authorization completion, so the test can
 * inspect them or answer later.
 */
#pragma once

#include "AppPlatform.h"
#include "AudioSession.h"
#include "FakeCloudDatabase.h"
#include "NotificationCenter.h"

#include <QStringList>

// Formats the 0–255 red, green and blue channels as "r,g,b", so pure red gives "255,0,0"; alpha is
// left out.
inline QString rgb(const QColor& color) {
    return QString("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

class FakeAudioSession : public vl::AudioSession {
public:
    explicit FakeAudioSession(QStringList& journal) : m_journal(journal) {}
    std::optional<QString> setCategory(Category, Mode, int options) override {
        // The line always says playback whatever Category and Mode are passed; only the options
        // number varies between calls.
        m_journal.append(QString("audio: category playback, options %1").arg(options));
        // Returns std::nullopt unless the test stored a value in categoryError before the call.
        return categoryError;
    }
    std::optional<QString> setActive(bool active, int options) override {
        m_journal.append(QString("audio: active %1, options %2").arg(active).arg(options));
        return activationError;
    }
    std::optional<QString> categoryError;
    std::optional<QString> activationError;

private:
    QStringList& m_journal;
};

class FakeNotificationCenter : public vl::NotificationCenter {
public:
    explicit FakeNotificationCenter(QStringList& journal) : m_journal(journal) {}
    void setDelegate(vl::NotificationCenterDelegate* newDelegate) override {
        delegate = newDelegate;
        m_journal.append("notifications: delegate");
    }
    void setNotificationCategories(const QList<vl::NotificationCategory>& categories) override {
        QStringList names;
        for (const vl::NotificationCategory& category : categories)
            names << category.identifier;
        m_journal.append("notifications: categories " + names.join(','));
        // The categories are stored after journaling, so a test can check the whole categories and
        // not just their identifiers joined by commas.
        this->categories = categories;
    }
    void requestAuthorization(int options, AuthorizationCompletion completion) override {
        m_journal.append(QString("notifications: request %1").arg(options));
        // The completion is kept rather than called, so the test decides when authorization
        // answers, and with what, by calling answer itself.
        answer = std::move(completion);
    }
    void registerForRemoteNotifications() override { m_journal.append("notifications: register remote"); }

    vl::NotificationCenterDelegate* delegate = nullptr;
    QList<vl::NotificationCategory> categories;
    AuthorizationCompletion answer;

private:
    QStringList& m_journal;
};

// Writes every platform call of the launch into one journal.
class FakeAppPlatform : public AppPlatform {
public:
    void setTabBarTintColor(const QColor& color) override { journal.append("tab bar tint " + rgb(color)); }
    void setNavigationBarTintColor(const QColor& color) override { journal.append("navigation tint " + rgb(color)); }
    void setNavigationBarShadowImage(const QImage& image) override {
        journal.append(image.isNull() ? "navigation shadow none" : "navigation shadow image");
    }
    void configureCrashReporter() override { journal.append("crash reporter"); }
    void setNavigationBarBarTintColor(const QColor& color) override {
        journal.append("navigation background " + rgb(color));
    }
    // A fixed near-white, so any colour the program derives from the system background is the same
    // on every run.
    QColor systemBackgroundColor() const override { return QColor(250, 250, 250); }
    vl::AudioSession& audioSession() override { return audio; }
    vl::NotificationCenter& notificationCenter() override { return notifications; }
    vl::CloudDatabase& publicCloudDatabase() override { return cloud; }

    // Must stay declared before the three fakes: members are built in declaration order, and each
    // fake keeps a reference or pointer to this list from construction on.
    QStringList journal;
    FakeAudioSession audio{journal};
    FakeNotificationCenter notifications{journal};
    // The cloud fake takes a pointer because its journal is optional; here it shares the
    // platform's list.
    FakeCloudDatabase cloud{&journal};
};
