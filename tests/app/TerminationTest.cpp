/*
 * Launches the built program as a child process with a private temporary home and a dummy sound
 * driver, waits for a marker line on its standard error, then sends it a signal and checks how it
 * ended. start() prepares the environment and launches the program, waitForLine() reads standard
 * error line by line into `said` for failure messages, and send() signals the child's process id.
 * After a quit signal the program must exit normally with code zero and leave VLVelmoranthUser
 * true in the shared settings file. After SIGSEGV it must crash and leave exactly one crash
 * report. TearDown kills any child still running, so a failing test leaves no process behind.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

// The program itself, ended by the signals a desktop session and a terminal
// send, before and after its sound output has started.

namespace {

// Both are in milliseconds: the start deadline covers launching and each wait for a marker line,
// and the end deadline covers each wait for the child to finish.
constexpr int startDeadlineMs = 60000;
constexpr int endDeadlineMs = 30000;
// Markers are line prefixes, since waitForLine matches with startsWith, so anything after them on
// the line is ignored.
constexpr const char* painted = "first-paint";
constexpr const char* soundStarted = "Audio output: dummy";

class TerminationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            // The wait after kill keeps the QProcess from being destroyed while its child still
            // runs.
            program.waitForFinished(endDeadlineMs);
        }
    }

    // `session` opens a practice session at launch; the number drill speaks
    // its first question as it appears.
    void start(const QString& session = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Each XDG folder becomes a lower-cased subfolder of the temporary home, e.g.
        // XDG_STATE_HOME becomes <home>/xdg_state_home, which is where the crash test and
        // sharedSettings look for files.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            environment.insert(name, home.filePath(QString::fromLatin1(name).toLower()));
        // SDL's dummy driver needs no sound device, and the soundStarted marker names this driver.
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("VELMORANTH_LOG_FIRST_PAINT", "1");
        // Both variables are removed first, so values inherited from the caller's environment
        // cannot change what the program opens; only a non-empty session is set again.
        environment.remove("VELMORANTH_OPEN_WRITING");
        environment.remove("VELMORANTH_OPEN_SESSION");
        if (!session.isEmpty())
            environment.insert("VELMORANTH_OPEN_SESSION", session);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setReadChannel(QProcess::StandardError);
        // A crash asked for leaves its report, not a core file.
        program.setChildProcessModifier([] {
            // The modifier runs in the child before exec, so only the program's core limit is
            // zeroed, not the test's.
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
        });
        program.start(QStringLiteral(VELMORANTH_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(startDeadlineMs));
    }

    // Whether the program said a line beginning with `text` before the deadline.
    bool waitForLine(const char* text) {
        // One deadline spans the whole wait, so repeated waitForReadyRead calls together never run
        // past startDeadlineMs.
        const QDeadlineTimer deadline(startDeadlineMs);
        for (;;) {
            // Whole lines already buffered are drained before blocking, because waitForReadyRead
            // waits for new data even when a full line is already waiting.
            while (program.canReadLine()) {
                const QString line = QString::fromUtf8(program.readLine());
                said += line;
                if (line.startsWith(QLatin1String(text)))
                    return true;
            }
            // The deadline and state are checked only after draining, so lines written just before
            // the program exits are still matched.
            if (deadline.hasExpired() || program.state() != QProcess::Running)
                return false;
            program.waitForReadyRead(int(deadline.remainingTime()));
        }
    }

    // A non-zero return from kill(2) fails the current test.
    void send(int signal) { ASSERT_EQ(::kill(pid_t(program.processId()), signal), 0); }

    QJsonObject sharedSettings() const {
        // A missing or unreadable file yields an empty object, so the VLVelmoranthUser check fails
        // rather than the test erroring.
        QFile file(home.filePath("xdg_config_home/velmoranth/group.velmoranth.share.json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

    QTemporaryDir home;
    QProcess program;
    QString said;
};

// One quit case gives the test name, the session to open (empty for none), the marker line to wait
// for and the signal to send.
struct SignalCase {
    const char* name;
    const char* session;
    const char* waitFor;
    int signal;
};

// gtest prints the parameter by its name in failure output instead of its raw bytes.
void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.name;
}

class QuitSignalTest : public TerminationTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(QuitSignalTest, EndsTheProgramAsItsQuitDoes) {
    const SignalCase& c = GetParam();
    start(QString::fromLatin1(c.session));
    ASSERT_TRUE(waitForLine(c.waitFor)) << said.toStdString();
    send(c.signal);
    ASSERT_TRUE(program.waitForFinished(endDeadlineMs)) << "the program did not end";
    // Whatever remains on standard error after exit is appended, so failure messages include the
    // program's last lines.
    said += QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << said.toStdString();
    EXPECT_EQ(sharedSettings().value("VLVelmoranthUser"), QJsonValue(true));
}

// The name generator gives each instance its case name, e.g.
// Signals/QuitSignalTest.EndsTheProgramAsItsQuitDoes/CtrlCAfterASound.
INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest,
                         ::testing::Values(SignalCase{"LogoutBeforeAnySound", "", painted, SIGTERM},
                                           SignalCase{"CtrlCBeforeAnySound", "", painted, SIGINT},
                                           SignalCase{"LogoutAfterASound", "number", soundStarted, SIGTERM},
                                           SignalCase{"CtrlCAfterASound", "number", soundStarted, SIGINT}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

// The sound output leaves the crash reporter's handlers in place.
TEST_F(TerminationTest, ACrashAfterASoundIsStillReported) {
    start("number");
    ASSERT_TRUE(waitForLine(soundStarted)) << said.toStdString();
    send(SIGSEGV);
    ASSERT_TRUE(program.waitForFinished(endDeadlineMs));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    // Reports are looked for under the test's XDG_STATE_HOME, and exactly one file matching
    // crash-*.txt must be there.
    const QDir reports(home.filePath("xdg_state_home/velmoranth"));
    const QStringList found = reports.entryList({"crash-*.txt"}, QDir::Files);
    ASSERT_EQ(found.size(), 1) << said.toStdString();
    QFile report(reports.filePath(found.first()));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains("(SIGSEGV)"));
}

}  // namespace
