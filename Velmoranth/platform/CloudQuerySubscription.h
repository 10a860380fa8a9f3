#pragma once

#include "CloudNotificationInfo.h"

#include <QString>

namespace vl {

// A standing query on a record type of the public cloud database; the server
// sends a push whenever a record matching it changes as `options` says.
struct CloudQuerySubscription {
    enum Option { firesOnRecordCreation = 1, firesOnRecordUpdate = 2, firesOnRecordDeletion = 4 };

    QString recordType;
    // Only the predicate that matches every record is ever used.
    bool matchesEveryRecord = true;
    QString subscriptionID;
    int options = 0;
    CloudNotificationInfo notificationInfo;

    bool operator==(const CloudQuerySubscription&) const = default;
};

}  // namespace vl
