#pragma once

#include "CloudDatabase.h"

#include <QString>

#include <memory>

class QNetworkAccessManager;

namespace vl {

// The cloud database reached over HTTP at an endpoint the installation sets
// (the platform's own cloud service is out of reach here). Without an
// endpoint every save fails with an error that says so.
class LocalCloudDatabase : public CloudDatabase {
public:
    explicit LocalCloudDatabase(QString endpoint);
    ~LocalCloudDatabase() override;

    // POSTs the subscription as JSON to <endpoint>/subscriptions; any 2xx
    // answer means saved.
    void saveSubscription(const CloudQuerySubscription& subscription, SaveCompletion completion) override;

    static QByteArray subscriptionJson(const CloudQuerySubscription& subscription);

    // The standard-suite setting that holds the endpoint.
    static const QString endpointKey;

private:
    QString m_endpoint;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

}  // namespace vl
