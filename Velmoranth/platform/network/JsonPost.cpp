/*
 * Posts a JSON body to a URL through one network access manager kept for the whole run. When the
 * reply finishes, it reports once through the completion: no error, or a message built from the
 * reply.
 */
#include "HttpPost.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// An HTTP status outside 200–299 takes precedence over Qt's error text. A status of 0 means no
// HTTP answer came, so only the network error is reported. An empty string means success.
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

extern "C" Q_DECL_EXPORT void velmoranth_post_json(const QUrl& url, const QByteArray& body, int timeoutMs,
                                                   vl::HttpPost::Completion completion) {
    // Kept for the rest of the run, like the module itself.
    static QNetworkAccessManager* network = new QNetworkAccessManager;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // A transfer that moves no data for longer than timeoutMs is aborted, which still finishes the
    // reply, with an error.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = network->post(request, body);
    // The reply is the connection's context, so the lambda is dropped along with the reply.
    // deleteLater keeps the reply readable for the rest of the lambda.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, completion = std::move(completion)] {
        reply->deleteLater();
        const QString error = replyError(*reply);
        completion(error.isEmpty() ? std::nullopt : std::optional<QString>(error));
    });
}
