#pragma once

#include "CloudDatabase.h"

#include <QString>

namespace vl {

class Module;

// The cloud database reached over HTTP at an endpoint the installation sets
// (the platform's own cloud service is out of reach here). Without an
// endpoint every save fails with an error that says so.
class LocalCloudDatabase : public CloudDatabase {
public:
    // The request goes out through `network`, the module loaded with the
    // first save that gets that far.
    explicit LocalCloudDatabase(QString endpoint, Module& network = networkModule());

    // POSTs the subscription as JSON to <endpoint>/subscriptions; any 2xx
    // answer means saved.
    void saveSubscription(const CloudQuerySubscription& subscription, SaveCompletion completion) override;

    static QByteArray subscriptionJson(const CloudQuerySubscription& subscription);

    // The standard-suite setting that holds the endpoint.
    static const QString endpointKey;

    // The program's network module, found beside it.
    static Module& networkModule();

private:
    QString m_endpoint;
    Module& m_network;
};

}  // namespace vl
