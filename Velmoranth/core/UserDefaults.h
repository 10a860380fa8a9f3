#pragma once

#include <QString>

#include <optional>

namespace vl {
class SettingsSuite;
}

// The two settings suites and the typed readers of the standard suite. A key
// that is absent or holds a value of another type reads as its default.
vl::SettingsSuite& standardDefaults();
// The app-group suite shared with the widget; null when it cannot be opened.
vl::SettingsSuite* sharedDefaults();

std::optional<QString> lessonNotificationID();
bool isFirstTimeTraining();
std::optional<double> motherLanguageResponseTime();
qint64 lastTabIndex();
// The stored tab when it names one of `tabCount` tabs, the first otherwise.
int lastTabIndex(int tabCount);
qint64 requestProcessCompletedCount();
QString lastVersionReviewPromoted();
