/*
 * Drives DesktopNotificationCenter against a dbus-daemon that each test starts on a private socket
 * folder, so permission requests and deliveries reach only FakeNotificationService or nothing at
 * all. SetUp writes a bus config, starts the daemon and reads its address. runService then exports
 * the fake daemon under the notification service name, and the centre talks to the bus over the
 * connection named "client". Permission answers arrive asynchronously, so tests pump the Qt event
 * loop with waitUntil until a callback has fired. Each test covers one path: no bus, a bus without
 * the service, an activatable service, a running service, and delivery before permission.
 */
#include "DesktopNotificationCenter.h"
#include "FakeNotificationService.h"
#include "NotificationCenterDelegate.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vl::DesktopNotificationCenter;
using vl::NotificationCenterDelegate;

namespace {

// Polls `done` while pumping events for at most five seconds, then checks it once more so a
// condition met in the last pass still counts. A timeout shows only as a false result.
bool waitUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A session bus of our own, so the machine's services never answer.
class PrivateBus {
public:
    explicit PrivateBus(const QString& folder) : m_folder(folder) {}
    // The named connections are dropped before the daemon is killed, so later tests that reuse
    // "client" and "service" get fresh connections instead of ones left to a dead bus.
    ~PrivateBus() {
        QDBusConnection::disconnectFromBus("client");
        QDBusConnection::disconnectFromBus("service");
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // Returns false if the config cannot be written, the daemon prints nothing within five
    // seconds, or the printed line is empty.
    bool start() {
        QFile config(m_folder + "/bus.conf");
        if (!config.open(QIODevice::WriteOnly))
            return false;
        // The policy lets any name be owned and any destination receive messages. servicedir
        // points at the services folder that SetUp creates and the activatable-service test fills.
        config.write(QString(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:dir=%1</listen><servicedir>%1/services</servicedir>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>)")
                         .arg(m_folder)
                         .toUtf8());
        config.close();
        // --print-address=1 writes the listening address to standard output, where it is read as
        // the first line below.
        m_daemon.start("dbus-daemon", {"--nofork", "--print-address=1", "--config-file=" + config.fileName()});
        if (!m_daemon.waitForReadyRead(5000))
            return false;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !m_address.isEmpty();
    }
    // Qt reuses a connection already open under `name`, so repeated calls with the same name share
    // one connection.
    QDBusConnection connect(const QString& name) const { return QDBusConnection::connectToBus(m_address, name); }

private:
    QString m_folder;
    QProcess m_daemon;
    QString m_address;
};

// Counts willPresentNotification calls and answers each with presentationOptions, which a test can
// change between deliveries. Responses are completed at once.
class RecordingDelegate : public NotificationCenterDelegate {
public:
    int presentationOptions = presentAlert;
    int asked = 0;
    void willPresentNotification(const vl::UserNotification&, std::function<void(int)> completion) override {
        ++asked;
        completion(presentationOptions);
    }
    void didReceiveNotificationResponse(const vl::UserNotification&, std::function<void()> completion) override {
        completion();
    }
};

class DesktopNotificationCenterTest : public ::testing::Test {
protected:
    // A skip leaves `bus` null, and the tests only run their bodies after SetUp succeeded.
    void SetUp() override {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir().mkpath(folder.path() + "/services"));
        bus = std::make_unique<PrivateBus>(folder.path());
        ASSERT_TRUE(bus->start());
    }

    // The fake is exported at the notifications object path before the name is claimed, so the
    // name never resolves to a connection with nothing behind it.
    void runService() {
        service = bus->connect("service");
        ASSERT_TRUE(service.registerObject("/org/freedesktop/Notifications", &daemon,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(DesktopNotificationCenter::serviceName));
    }

    // Requests permission and asserts that the callback did not run before requestAuthorization
    // returned. inCall is cleared right after the call, so a synchronous answer would record true
    // in answeredInsideCall. Returns nullopt if no answer came within waitUntil's five seconds.
    std::optional<bool> authorize(DesktopNotificationCenter& center) {
        std::optional<bool> granted;
        bool answeredInsideCall = false;
        bool inCall = true;
        center.requestAuthorization(68, [&](bool answer, std::optional<QString>) {
            granted = answer;
            answeredInsideCall = inCall;
        });
        inCall = false;
        EXPECT_FALSE(answeredInsideCall);
        waitUntil([&] { return granted.has_value(); });
        return granted;
    }

    QTemporaryDir folder;
    std::unique_ptr<PrivateBus> bus;
    // An empty name gives an unconnected connection until runService assigns a real one.
    QDBusConnection service{QString()};
    FakeNotificationService daemon;
};

TEST_F(DesktopNotificationCenterTest, WithoutABusPermissionIsDenied) {
    // The address names a socket path that does not exist, so the connection fails and the centre
    // must deny without reaching any service.
    DesktopNotificationCenter center(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "nowhere"));
    EXPECT_EQ(authorize(center), false);
    QDBusConnection::disconnectFromBus("nowhere");
}

// The program's centre asks for the session bus only once the main queue runs
// after the launch, when the bus has had time to connect; it asks once.
TEST_F(DesktopNotificationCenterTest, TheBusIsAskedForOnlyAfterTheRequestForPermissionReturns) {
    runService();
    // The centre gets a factory instead of a connection, and `asked` counts how often the factory
    // is called.
    int asked = 0;
    DesktopNotificationCenter center([&] {
        ++asked;
        return bus->connect("client");
    });
    std::optional<bool> granted;
    center.requestAuthorization(68, [&](bool answer, std::optional<QString>) { granted = answer; });
    // Zero here shows the factory is not called from inside requestAuthorization.
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(waitUntil([&] { return granted.has_value(); }));
    EXPECT_EQ(granted, true);
    EXPECT_EQ(asked, 1);
}

TEST_F(DesktopNotificationCenterTest, ABusWithoutANotificationServiceDeniesPermission) {
    DesktopNotificationCenter center(bus->connect("client"));
    EXPECT_EQ(authorize(center), false);
}

// The service file gives /bin/false as Exec, so the bus can only list the name as activatable.
// Permission here comes from that listing, not from a running daemon.
TEST_F(DesktopNotificationCenterTest, AServiceTheBusCanStartGrantsPermission) {
    QFile service(folder.path() + "/services/notifications.service");
    ASSERT_TRUE(service.open(QIODevice::WriteOnly));
    service.write("[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=/bin/false\n");
    service.close();
    QDBusConnection client = bus->connect("client");
    // ReloadConfig makes the daemon rescan its servicedir and see the file written after startup.
    client.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                               "org.freedesktop.DBus", "ReloadConfig"));

    DesktopNotificationCenter center(client);
    EXPECT_EQ(authorize(center), true);
}

TEST_F(DesktopNotificationCenterTest, ARunningServiceGrantsPermissionAndShowsAlertsTheDelegateAllows) {
    runService();
    DesktopNotificationCenter center(bus->connect("client"));
    RecordingDelegate delegate;
    center.setDelegate(&delegate);
    // The delegate is set before authorization so that both deliveries below go through it.
    ASSERT_EQ(authorize(center), true);

    center.deliver({"1", "New lesson", "Katakana row ka is out", "com.velmoranth.newlesson"});
    ASSERT_TRUE(waitUntil([&] { return daemon.shown.size() == 1; }));
    EXPECT_EQ(daemon.shown.first().title, "New lesson");
    EXPECT_EQ(daemon.shown.first().body, "Katakana row ka is out");
    // The delegate allows presentAlert without a sound option, which shows up as the
    // suppress-sound hint set to true.
    EXPECT_EQ(daemon.shown.first().hints.value("suppress-sound").toBool(), true);

    // Zero options means the delegate allows nothing, so the second delivery must not reach the
    // fake.
    delegate.presentationOptions = 0;
    center.deliver({"2", "Quiet", "not shown", "com.velmoranth.newlesson"});
    // Calls on one connection arrive in order: once this answer is back, a
    // Notify sent before it would have been seen.
    QDBusConnection("client").call(QDBusMessage::createMethodCall(DesktopNotificationCenter::serviceName,
                                                                  "/org/freedesktop/Notifications",
                                                                  "org.freedesktop.DBus.Peer", "Ping"));
    // The delegate is still asked; only the Notify call is withheld.
    EXPECT_EQ(delegate.asked, 2);
    EXPECT_EQ(daemon.shown.size(), 1);
}

TEST_F(DesktopNotificationCenterTest, NothingIsShownBeforePermission) {
    runService();
    DesktopNotificationCenter center(bus->connect("client"));
    RecordingDelegate delegate;
    center.setDelegate(&delegate);
    // Without permission the delivery is dropped before the delegate is consulted, so asked stays
    // zero.
    center.deliver({"1", "Early", "too early", "com.velmoranth.newlesson"});
    EXPECT_EQ(delegate.asked, 0);
}

}  // namespace
