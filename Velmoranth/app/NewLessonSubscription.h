#pragma once

#include "CloudQuerySubscription.h"

#include <QString>

#include <optional>

namespace vl {
class CloudDatabase;
class Console;
}  // namespace vl

// The one standing subscription through which new-lesson notices arrive. The
// saved subscription's identifier, kept in the settings, means "subscribed".
class NewLessonSubscription {
public:
    NewLessonSubscription(vl::CloudDatabase& database, vl::Console& console);

    void subscribeNewLessonNotification();
    void handleNewLessonSubscriptionSaved(std::optional<vl::CloudQuerySubscription> saved,
                                          std::optional<QString> error);

    // The subscription as saved: every new "Notification" record becomes a
    // notice titled by its "title" with its "subtitle" as the text.
    static vl::CloudQuerySubscription makeSubscription(const QString& identifier);

    static constexpr const char* categoryIdentifier = "com.velmoranth.newlesson";

private:
    vl::CloudDatabase& m_database;
    vl::Console& m_console;
};
