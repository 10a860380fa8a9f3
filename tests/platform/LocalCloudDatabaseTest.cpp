/*
 * Tests the cloud subscription store against bad endpoint settings, a network module that cannot
 * be loaded, and a real HTTP server on the loopback interface. Saving answers through a callback,
 * so save() turns the Qt event loop until that callback comes or ten seconds pass, and each test
 * first makes sure a QCoreApplication exists. OneShotHttpServer collects the raw bytes of one
 * request and answers with its fixed status only once the headers and the whole declared body have
 * arrived. The fixture's console records what a module prints, so tests can check whether loading
 * was tried and how often.
 */
#include "LocalCloudDatabase.h"
#include "Module.h"
#include "../support/RecordingConsole.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using vl::CloudQuerySubscription;
using vl::LocalCloudDatabase;

namespace {

// The application is made at most once per process and never deleted, so it serves every later
// test; argc and argv are static because QCoreApplication keeps references to them for as long as
// it lives.
void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

// One HTTP exchange on the loopback interface: records the request, sends `status`.
class OneShotHttpServer {
public:
    // Listening without a port lets the system pick a free one, which endpoint() reads back.
    explicit OneShotHttpServer(QByteArray status) : m_status(std::move(status)) {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // readyRead can fire several times for one request, so the bytes pile up in `request`
            // until the body is complete: with the blank line found at index 100 and a
            // Content-Length of 50, the answer waits until `request` holds at least 154 bytes.
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                request += socket->readAll();
                const qsizetype end = request.indexOf("\r\n\r\n");
                if (end < 0 || request.size() - end - 4 < contentLength())
                    return;
                // An empty body and Connection: close give the client a complete answer with
                // nothing more to wait for.
                socket->write("HTTP/1.1 " + m_status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
    }
    QString endpoint() const { return QString("http://127.0.0.1:%1/cloud").arg(m_server.serverPort()); }
    QByteArray body() const { return request.mid(request.indexOf("\r\n\r\n") + 4); }

    QByteArray request;

private:
    // Header names are matched in any case; mid(15) skips the 15 characters of "content-length:"
    // and trimmed() drops the spaces and the trailing '\r'. With no such header the length is 0,
    // so a request without a body is answered as soon as its headers end.
    qsizetype contentLength() const {
        for (const QByteArray& line : request.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                return line.mid(15).trimmed().toLongLong();
        return 0;
    }
    QTcpServer m_server;
    QByteArray m_status;
};

// `answered` tells a callback that brought neither value nor error apart from one that never came
// before the deadline.
struct Outcome {
    bool answered = false;
    std::optional<CloudQuerySubscription> saved;
    std::optional<QString> error;
};

Outcome save(LocalCloudDatabase& database, const CloudQuerySubscription& subscription) {
    Outcome outcome;
    // The callback may run inside saveSubscription, as the settings failures need no network, or
    // later from the event loop; the wait below covers both.
    database.saveSubscription(subscription, [&](auto saved, auto error) {
        outcome = {true, saved, error};
    });
    // Events are handled in slices of up to 20 ms for at most 10 s; on a timeout `answered` stays
    // false, which the tests assert on.
    QDeadlineTimer deadline(10000);
    while (!outcome.answered && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return outcome;
}

CloudQuerySubscription sample() {
    CloudQuerySubscription subscription;
    subscription.recordType = "Notification";
    subscription.subscriptionID = "6F1C1C1E-0000-4000-8000-000000000001";
    subscription.options = CloudQuerySubscription::firesOnRecordCreation;
    subscription.notificationInfo.titleLocalizationKey = "%1$@";
    subscription.notificationInfo.titleLocalizationArgs = {"title"};
    subscription.notificationInfo.category = "com.velmoranth.newlesson";
    return subscription;
}

class LocalCloudDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    RecordingConsole console;
    // Stands for a program whose network module is gone.
    vl::Module missing{"velmoranth_no_such_module", console};
};

TEST_F(LocalCloudDatabaseTest, WithoutAnEndpointEverySaveFailsAndSaysWhy) {
    // An empty endpoint and one of only spaces fail with the same message.
    for (const QString& endpoint : {QString(), QString("   ")}) {
        LocalCloudDatabase database(endpoint);
        const Outcome outcome = save(database, sample());
        ASSERT_TRUE(outcome.answered);
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.error, "no cloud endpoint is set (setting \"VLCloudEndpoint\")");
    }
}

TEST_F(LocalCloudDatabaseTest, AnEndpointThatIsNoWebAddressIsRefused) {
    // A scheme that is not http, a string with no scheme at all and an http address with no host
    // are each refused.
    for (const QString& endpoint : {QString("file:///etc/passwd"), QString("not a url"), QString("http://")}) {
        LocalCloudDatabase database(endpoint);
        const Outcome outcome = save(database, sample());
        ASSERT_TRUE(outcome.error) << endpoint.toStdString();
        EXPECT_TRUE(outcome.error->contains("is not an http or https address"));
    }
}

// Saves that fail on their settings never load the network module.
TEST_F(LocalCloudDatabaseTest, ASaveRefusedByItsSettingsLoadsNothing) {
    // Both settings errors come back without a word on the console, so the missing module was
    // never tried.
    for (const QString& endpoint : {QString(), QString("ftp://example.org")}) {
        LocalCloudDatabase database(endpoint, missing);
        const Outcome outcome = save(database, sample());
        ASSERT_TRUE(outcome.error);
        EXPECT_FALSE(outcome.error->contains("network module")) << outcome.error->toStdString();
    }
    EXPECT_TRUE(console.printed.isEmpty());
}

TEST_F(LocalCloudDatabaseTest, WithoutTheNetworkModuleASaveFailsAndItIsSaidOnce) {
    // Both saves fail with the same error, yet the console holds a single line, so the second save
    // prints nothing new.
    LocalCloudDatabase database("https://cloud.example.org", missing);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Outcome outcome = save(database, sample());
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.error, "the network module velmoranth_no_such_module cannot be loaded");
    }
    EXPECT_EQ(console.printed, QStringList({"Module velmoranth_no_such_module.so not found beside the program"}));
}

TEST_F(LocalCloudDatabaseTest, ASavedSubscriptionIsPostedAndReturned) {
    OneShotHttpServer server("201 Created");
    LocalCloudDatabase database(server.endpoint());
    const Outcome outcome = save(database, sample());

    ASSERT_TRUE(outcome.answered);
    EXPECT_FALSE(outcome.error) << outcome.error.value_or("").toStdString();
    EXPECT_EQ(outcome.saved, sample());
    EXPECT_TRUE(server.request.startsWith("POST /cloud/subscriptions HTTP/1.1"));
    const QJsonObject sent = QJsonDocument::fromJson(server.body()).object();
    EXPECT_EQ(sent.value("recordType").toString(), "Notification");
    // The sample sets no predicate, and the test expects "TRUEPREDICATE" to be sent all the same.
    EXPECT_EQ(sent.value("predicate").toString(), "TRUEPREDICATE");
    EXPECT_EQ(sent.value("subscriptionID").toString(), sample().subscriptionID);
    // firesOnRecordCreation is expected to go out as the number 1.
    EXPECT_EQ(sent.value("options").toInt(), 1);
    EXPECT_EQ(sent.value("notificationInfo").toObject().value("category").toString(), "com.velmoranth.newlesson");
}

TEST_F(LocalCloudDatabaseTest, ARefusalOrAnUnreachableServerIsAnError) {
    OneShotHttpServer server("503 Service Unavailable");
    LocalCloudDatabase refusing(server.endpoint());
    const Outcome refused = save(refusing, sample());
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.error, "the cloud endpoint answered 503 Service Unavailable");

    // Listening and then closing takes a port that nothing listens on any more, so connecting to
    // it is refused; only a non-empty error is required, since its wording comes from the network
    // layer.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    LocalCloudDatabase unreachable(QString("http://127.0.0.1:%1").arg(port));
    const Outcome failed = save(unreachable, sample());
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.error && !failed.error->isEmpty());
}

}  // namespace
