/*
 * Reads the typed values of the standard settings suite under their fixed keys, giving each one
 * its default when the key is absent.
 */
#include "UserDefaults.h"

#include "SettingsSuite.h"
#include "UserDefaultsKeys.h"

vl::SettingsSuite& standardDefaults() {
    return vl::SettingsSuite::standard();
}

vl::SettingsSuite* sharedDefaults() {
    return vl::SettingsSuite::sharedGroup();
}

std::optional<QString> lessonNotificationID() {
    return standardDefaults().stringValue(UserDefaultsKeys::lessonNotificationID);
}

bool isFirstTimeTraining() {
    // An absent flag means training has never happened, so it reads as true until it is stored.
    return standardDefaults().boolValue(UserDefaultsKeys::firstTimeTraining).value_or(true);
}

std::optional<double> motherLanguageResponseTime() {
    return standardDefaults().doubleValue(UserDefaultsKeys::motherLanguageResponseTime);
}

qint64 lastTabIndex() {
    return standardDefaults().intValue(UserDefaultsKeys::lastTabIndex).value_or(0);
}

int lastTabIndex(int tabCount) {
    const qint64 stored = lastTabIndex();
    // A stored value outside the tabs falls back to the first tab: with 3 tabs, a stored 5 or -1
    // gives 0, and a stored 2 gives 2.
    return stored >= 0 && stored < tabCount ? int(stored) : 0;
}

qint64 requestProcessCompletedCount() {
    return standardDefaults().intValue(UserDefaultsKeys::requestProcessCompletedCount).value_or(0);
}

QString lastVersionReviewPromoted() {
    return standardDefaults().stringValue(UserDefaultsKeys::lastVersionReviewPromoted).value_or(QString());
}
