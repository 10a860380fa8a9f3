#include "SessionBus.h"
#include "SessionEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SessionBusTest, ConfiguredByAnAddressOrByTheBusSocketInTheRuntimeFolder) {
    QTemporaryDir withBus;
    QTemporaryDir withoutBus;
    ASSERT_TRUE(withBus.isValid() && withoutBus.isValid());
    QFile socket(withBus.filePath("bus"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();

    struct Case {
        QByteArray address;
        QByteArray runtimeFolder;
        bool configured;
    };
    for (const Case& c : {Case{"unix:path=/run/user/1000/bus", "", true},
                          Case{"", withBus.path().toUtf8(), true},
                          Case{"", withoutBus.path().toUtf8(), false},
                          Case{"", "", false}}) {
        SCOPED_TRACE(testing::Message() << "address '" << c.address.constData() << "', runtime folder '"
                                        << c.runtimeFolder.constData() << "'");
        const SessionEnvironment environment(c.address, c.runtimeFolder);
        EXPECT_EQ(vl::isSessionBusConfigured(), c.configured);
    }
}

}  // namespace
