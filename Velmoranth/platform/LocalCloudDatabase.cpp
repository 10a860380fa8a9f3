/*
 * Turns a query subscription into compact JSON and POSTs it to the `subscriptions` path under the
 * configured endpoint, through a post function resolved from the network module. saveSubscription
 * makes its checks in order: the endpoint is set, it parses as an http or https URL with a host,
 * and the post symbol resolves. Each failed check calls the completion once with no subscription
 * and an error text, and nothing is sent. When the post succeeds, the completion gets back the
 * same subscription it was given; when it fails, it gets the post's error.
 */
#include "LocalCloudDatabase.h"

#include "Console.h"
#include "HttpPost.h"
#include "Module.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace vl {

const QString LocalCloudDatabase::endpointKey = QStringLiteral("VLCloudEndpoint");

namespace {

// Handed to the post function with every request: 30000 ms is 30 seconds.
constexpr int transferTimeoutMs = 30000;

// Builds the object nested under "notificationInfo"; each localization argument list becomes a
// JSON array of strings.
QJsonObject notificationJson(const CloudNotificationInfo& info) {
    return {
        {"titleLocalizationKey", info.titleLocalizationKey},
        {"titleLocalizationArgs", QJsonArray::fromStringList(info.titleLocalizationArgs)},
        {"alertLocalizationKey", info.alertLocalizationKey},
        {"alertLocalizationArgs", QJsonArray::fromStringList(info.alertLocalizationArgs)},
        {"shouldBadge", info.shouldBadge},
        {"shouldSendContentAvailable", info.shouldSendContentAvailable},
        {"category", info.category},
    };
}

}  // namespace

// Trimming makes an endpoint of only spaces count as empty, so saves fail with the "no cloud
// endpoint" error rather than a URL error.
LocalCloudDatabase::LocalCloudDatabase(QString endpoint, Module& network)
    : m_endpoint(std::move(endpoint).trimmed()), m_network(network) {}

// A function-local static, built on the first call and shared by every instance that takes the
// default argument. Building it does not load anything; the library is loaded when a symbol is
// first resolved.
Module& LocalCloudDatabase::networkModule() {
    static Module network(HttpPost::moduleName, Console::standard());
    return network;
}

QByteArray LocalCloudDatabase::subscriptionJson(const CloudQuerySubscription& subscription) {
    // Only the matchesEveryRecord flag decides the predicate, so only the two fixed predicate
    // strings can be sent.
    const QJsonObject object{
        {"recordType", subscription.recordType},
        {"predicate", subscription.matchesEveryRecord ? "TRUEPREDICATE" : "FALSEPREDICATE"},
        {"subscriptionID", subscription.subscriptionID},
        {"options", subscription.options},
        {"notificationInfo", notificationJson(subscription.notificationInfo)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void LocalCloudDatabase::saveSubscription(const CloudQuerySubscription& subscription, SaveCompletion completion) {
    if (m_endpoint.isEmpty()) {
        completion(std::nullopt, QString("no cloud endpoint is set (setting \"%1\")").arg(endpointKey));
        return;
    }
    const QUrl base(m_endpoint, QUrl::StrictMode);
    if (!base.isValid() || (base.scheme() != "https" && base.scheme() != "http") || base.host().isEmpty()) {
        completion(std::nullopt, QString("the cloud endpoint \"%1\" is not an http or https address").arg(m_endpoint));
        return;
    }
    const auto post = m_network.function<HttpPost::Function>(HttpPost::symbol);
    if (!post) {
        completion(std::nullopt, QString("the network module %1 cannot be loaded").arg(m_network.name()));
        return;
    }
    // The URL starts as a copy of the base and only its path is replaced, so any query on the
    // endpoint is kept.
    QUrl url = base;
    // Joins with exactly one slash: a path of "/api" or "/api/" gives "/api/subscriptions", and an
    // empty path gives "/subscriptions".
    url.setPath(base.path().endsWith('/') ? base.path() + "subscriptions" : base.path() + "/subscriptions");
    // The subscription is captured by value, so the completion can return it even after the
    // caller's object is gone.
    post(url, subscriptionJson(subscription), transferTimeoutMs,
         [subscription, completion = std::move(completion)](std::optional<QString> error) {
             if (error)
                 completion(std::nullopt, *error);
             else
                 completion(subscription, std::nullopt);
         });
}

}  // namespace vl
