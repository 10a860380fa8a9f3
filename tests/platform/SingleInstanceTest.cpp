#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vl::SingleInstance;

// A second start on the same settings folder reaches the first and leaves;
// starts on other folders (parallel tests, screenshot tools) never meet.

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "platform_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
    }

    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    QString folder(const QString& name) const { return home.filePath(name); }

    QTemporaryDir home;
};

TEST_F(SingleInstanceTest, ASecondStartOnTheFolderAsksTheFirstToComeForward) {
    SingleInstance first(folder("one"));
    ASSERT_TRUE(first.claim());
    int activations = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++activations; });

    SingleInstance second(folder("one"));
    EXPECT_FALSE(second.claim());
    ASSERT_TRUE(second.activateRunning());
    const QDeadlineTimer deadline(10000);
    while (activations == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstanceTest, StartsOnOtherFoldersNeverMeet) {
    SingleInstance one(folder("one"));
    SingleInstance two(folder("two"));
    EXPECT_TRUE(one.claim());
    EXPECT_TRUE(two.claim());
}

TEST_F(SingleInstanceTest, TheFolderIsFreeAgainOnceTheProgramIsGone) {
    QString socket;
    {
        SingleInstance first(folder("one"));
        ASSERT_TRUE(first.claim());
        socket = first.socketPath();
        EXPECT_TRUE(QFileInfo::exists(socket));
    }
    EXPECT_FALSE(QFileInfo::exists(socket)) << "the socket's file goes with the program";
    SingleInstance again(folder("one"));
    EXPECT_TRUE(again.claim());
}

// A program that died left its lock behind: the next start takes it over.
TEST_F(SingleInstanceTest, ALockLeftByAProgramThatDiedIsTakenOver) {
    ASSERT_TRUE(QDir().mkpath(folder("one")));
    QFile lock(folder("one") + "/instance.lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // No process runs with the largest process number Linux hands out.
    lock.write("4194304\nVelmoranth\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    SingleInstance next(folder("one"));
    EXPECT_TRUE(next.claim());
}

TEST_F(SingleInstanceTest, NobodyToReachIsReported) {
    SingleInstance lonely(folder("one"));
    EXPECT_FALSE(lonely.activateRunning(0));
}

}  // namespace
