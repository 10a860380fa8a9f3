#pragma once

#include <QString>
#include <QStringList>

namespace vl {

// What a push sent for a matching record shows: the title and body are
// localization formats filled from the named record fields.
struct CloudNotificationInfo {
    QString titleLocalizationKey;
    QStringList titleLocalizationArgs;
    QString alertLocalizationKey;
    QStringList alertLocalizationArgs;
    bool shouldBadge = false;
    bool shouldSendContentAvailable = false;
    QString category;

    bool operator==(const CloudNotificationInfo&) const = default;
};

}  // namespace vl
