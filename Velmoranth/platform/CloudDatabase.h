#pragma once

#include "CloudQuerySubscription.h"

#include <QString>

#include <functional>
#include <optional>

namespace vl {

// The program's public cloud database, as far as the program uses it: saving
// one query subscription.
class CloudDatabase {
public:
    // Exactly one of the two is given: the subscription as saved, or the
    // description of what went wrong.
    using SaveCompletion =
        std::function<void(std::optional<CloudQuerySubscription> saved, std::optional<QString> error)>;

    virtual ~CloudDatabase() = default;
    virtual void saveSubscription(const CloudQuerySubscription& subscription, SaveCompletion completion) = 0;

    // The shared public database, made on first use from the setting
    // "VLCloudEndpoint" of the standard suite.
    static CloudDatabase& publicDatabase();
};

}  // namespace vl
