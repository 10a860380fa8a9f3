/*
 * Tests vl::isSessionBusConfigured and vl::keepSessionBusUnlaunched in session environments that
 * SessionEnvironment builds from an address and a runtime folder. Of two temporary folders, only
 * one holds a file named "bus". A bus counts as configured when an address is given or the runtime
 * folder holds that file, but not when the address is "disabled:". keepSessionBusUnlaunched sets
 * the address to "disabled:" only where no bus is configured. The final check shows that Qt's
 * D-Bus module refuses that address as a bad one.
 */
#include "SessionBus.h"
#include "SessionEnvironment.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two runtime folders: one holding a bus socket, one without.
class SessionBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(withBus.isValid() && withoutBus.isValid());
        // An empty ordinary file named "bus" is all the test expects to be needed for the runtime
        // folder to count.
        QFile socket(withBus.filePath("bus"));
        ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    }

    QTemporaryDir withBus;
    QTemporaryDir withoutBus;
};

TEST_F(SessionBusTest, ConfiguredByAnAddressOrByTheBusSocketInTheRuntimeFolder) {
    struct Case {
        QByteArray address;
        QByteArray runtimeFolder;
        bool configured;
    };
    for (const Case& c : {Case{"unix:path=/run/user/1000/bus", "", true},
                          Case{"", withBus.path().toUtf8(), true},
                          Case{"", withoutBus.path().toUtf8(), false},
                          Case{"", "", false},
                          Case{"disabled:", withBus.path().toUtf8(), false}}) {
        SCOPED_TRACE(testing::Message() << "address '" << c.address.constData() << "', runtime folder '"
                                        << c.runtimeFolder.constData() << "'");
        // A fresh SessionEnvironment is built for each case and lives only for that pass of the
        // loop.
        const SessionEnvironment environment(c.address, c.runtimeFolder);
        EXPECT_EQ(vl::isSessionBusConfigured(), c.configured);
    }
}

// Where the session names no bus, the program leaves an address the bus
// library refuses, so a connection fails at once instead of launching a bus;
// a session's own bus is left as it is.
TEST_F(SessionBusTest, KeepsTheBusLibraryFromLaunchingABusOnlyWhereNoneIsConfigured) {
    struct Case {
        QByteArray address;
        QByteArray runtimeFolder;
        QByteArray addressAfterwards;
    };
    for (const Case& c : {Case{"unix:path=/run/user/1000/bus", "", "unix:path=/run/user/1000/bus"},
                          Case{"", withBus.path().toUtf8(), ""},
                          Case{"", withoutBus.path().toUtf8(), "disabled:"},
                          Case{"", "", "disabled:"}}) {
        SCOPED_TRACE(testing::Message() << "address '" << c.address.constData() << "', runtime folder '"
                                        << c.runtimeFolder.constData() << "'");
        const SessionEnvironment environment(c.address, c.runtimeFolder);
        const bool configured = vl::isSessionBusConfigured();
        vl::keepSessionBusUnlaunched();
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), c.addressAfterwards);
        // The answer is the same before and after, because "disabled:" itself counts as
        // unconfigured.
        EXPECT_EQ(vl::isSessionBusConfigured(), configured);
    }

    // A connection under its own name to "disabled:" fails at once with BadAddress, and the named
    // connection is then removed.
    const QDBusConnection refused = QDBusConnection::connectToBus(QStringLiteral("disabled:"), "refused-address");
    EXPECT_FALSE(refused.isConnected());
    EXPECT_EQ(refused.lastError().type(), QDBusError::BadAddress);
    QDBusConnection::disconnectFromBus("refused-address");
}

}  // namespace
