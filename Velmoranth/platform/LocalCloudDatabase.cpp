#include "LocalCloudDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace vl {

const QString LocalCloudDatabase::endpointKey = QStringLiteral("VLCloudEndpoint");

namespace {

constexpr int transferTimeoutMs = 30000;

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

QString replyError(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299))
        return QString("the cloud endpoint answered %1 %2")
            .arg(status)
            .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    if (reply.error() != QNetworkReply::NoError)
        return reply.errorString();
    return {};
}

}  // namespace

LocalCloudDatabase::LocalCloudDatabase(QString endpoint) : m_endpoint(std::move(endpoint).trimmed()) {}

LocalCloudDatabase::~LocalCloudDatabase() = default;

QByteArray LocalCloudDatabase::subscriptionJson(const CloudQuerySubscription& subscription) {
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
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    QUrl url = base;
    url.setPath(base.path().endsWith('/') ? base.path() + "subscriptions" : base.path() + "/subscriptions");
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply* reply = m_network->post(request, subscriptionJson(subscription));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, subscription, completion = std::move(completion)] {
        reply->deleteLater();
        if (const QString error = replyError(*reply); !error.isEmpty())
            completion(std::nullopt, error);
        else
            completion(subscription, std::nullopt);
    });
}

}  // namespace vl
