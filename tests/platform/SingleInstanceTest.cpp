#include "SingleInstance.h"

#include "CoreApplication.h"
#include "RecordingConsole.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using vl::SingleInstance;

// A second start on the same settings folder reaches the first and leaves;
// starts on other folders (parallel tests, screenshot tools) never meet.

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        if (runtimeBefore.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    }

    QString folder(const QString& name) const { return home.filePath(name); }

    // A second start hands over to `first`: it stops, quietly, and `first`
    // is asked to come forward (waited for with a deadline).
    static int handOver(SingleInstance& first, SingleInstance& second) {
        int activations = 0;
        QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++activations; });
        RecordingConsole console;
        EXPECT_FALSE(second.claimOrHandOver(console, "Velmoranth"));
        EXPECT_TRUE(console.logged.isEmpty()) << console.logged.join('\n').toStdString();
        const QDeadlineTimer deadline(10000);
        while (activations == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        return activations;
    }

    QTemporaryDir home;
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
};

mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

TEST_F(SingleInstanceTest, ASecondStartOnTheFolderAsksTheFirstToComeForward) {
    SingleInstance first(folder("one"));
    ASSERT_TRUE(first.claim());
    SingleInstance second(folder("one"));
    EXPECT_EQ(handOver(first, second), 1);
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
    EXPECT_EQ(lonely.activateRunning(0), SingleInstance::Answer::unanswered);
}

// Where the socket lives: only its user can enter the folder, so no other
// account can take its name first or answer in its place.
struct RuntimeCase {
    const char* name;
    // The mode of the runtime folder; 0 leaves $XDG_RUNTIME_DIR unset.
    mode_t mode;
    // Names it relative to the working folder rather than absolute.
    bool relative;
    bool inRuntimeFolder;
};

void PrintTo(const RuntimeCase& c, std::ostream* out) {
    *out << c.name;
}

class SocketFolderTest : public SingleInstanceTest, public ::testing::WithParamInterface<RuntimeCase> {};

TEST_P(SocketFolderTest, IsTheUsersAlone) {
    const RuntimeCase& c = GetParam();
    const QString runtime = folder("runtime");
    if (c.mode != 0) {
        ASSERT_TRUE(QDir().mkpath(runtime));
        ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), c.mode), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.relative ? QDir::current().relativeFilePath(runtime) : runtime));
    }
    SingleInstance first(folder("one"));
    ASSERT_TRUE(first.claim());
    const QFileInfo socket(first.socketPath());
    EXPECT_TRUE(socket.exists());
    EXPECT_EQ(socket.path(), c.inRuntimeFolder ? runtime : folder("one/run"));
    EXPECT_EQ(modeOf(socket.path()), 0700u);

    SingleInstance second(folder("one"));
    EXPECT_EQ(handOver(first, second), 1);
}

INSTANTIATE_TEST_SUITE_P(Runtime, SocketFolderTest,
                         ::testing::Values(RuntimeCase{"Unset", 0, false, false},
                                           RuntimeCase{"Private", 0700, false, true},
                                           RuntimeCase{"OpenToOthers", 0755, false, false},
                                           RuntimeCase{"Relative", 0700, true, false}),
                         [](const ::testing::TestParamInfo<RuntimeCase>& info) { return std::string(info.param.name); });

TEST_F(SingleInstanceTest, AnOlderSocketFolderOpenToOthersIsNarrowed) {
    ASSERT_TRUE(QDir().mkpath(folder("one/run")));
    ASSERT_EQ(::chmod(QFile::encodeName(folder("one/run")).constData(), 0777), 0);
    SingleInstance first(folder("one"));
    ASSERT_TRUE(first.claim());
    EXPECT_EQ(modeOf(folder("one/run")), 0700u);
    EXPECT_TRUE(QFileInfo::exists(first.socketPath()));
}

// A program that was killed left its socket behind; the next start listens
// there again.
TEST_F(SingleInstanceTest, ASocketLeftByAKilledProgramIsReplaced) {
    const QString socketPath = SingleInstance(folder("one")).socketPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(socketPath).path()));
    const int leftover = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(leftover, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(leftover);

    SingleInstance next(folder("one"));
    ASSERT_TRUE(next.claim());
    SingleInstance second(folder("one"));
    EXPECT_EQ(handOver(next, second), 1);
}

// The caller checks who answers: a server of another user (played here by a
// check that says so) is told nothing, and the program starts on its own.
TEST_F(SingleInstanceTest, ASocketAnsweredByAnotherUserIsIgnoredAndTheProgramStarts) {
    SingleInstance first(folder("one"));
    ASSERT_TRUE(first.claim());
    int activations = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++activations; });

    SingleInstance second(folder("one"));
    int checked = 0;
    second.setPeerCheck([&](int) {
        ++checked;
        return false;
    });
    RecordingConsole console;
    EXPECT_TRUE(second.claimOrHandOver(console, "Velmoranth"));
    EXPECT_EQ(checked, 1);
    ASSERT_EQ(console.logged.size(), 1);
    EXPECT_TRUE(console.logged.first().startsWith("Another user's program answers on " + first.socketPath()));
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 0);
}

// A link where the socket's folder should be could lead anywhere: it is not
// used, and the program runs without its socket.
TEST_F(SingleInstanceTest, ASocketFolderThatIsALinkIsNotUsed) {
    ASSERT_TRUE(QDir().mkpath(folder("one")));
    ASSERT_TRUE(QFile::link(home.path(), folder("one/run")));
    SingleInstance first(folder("one"));
    EXPECT_TRUE(first.claim());
    EXPECT_FALSE(QFileInfo::exists(home.filePath("instance.socket")));
    SingleInstance second(folder("one"));
    EXPECT_EQ(second.activateRunning(0), SingleInstance::Answer::unanswered);
}

}  // namespace
