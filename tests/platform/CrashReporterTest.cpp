/*
 * Tests the crash reporter, which writes a report file when the process dies of a fatal signal,
 * and the reading of its JSON settings. Each crash happens in a child process through EXPECT_EXIT.
 * XDG_STATE_HOME points at a temporary folder, so the child's reports land in a subfolder the
 * parent can read afterwards. The parent checks the report's header, signal line and backtrace,
 * and checks that a failed write leaves the folder exactly as it was. The settings tests feed in
 * good, damaged and missing files and expect defaults plus a problem message where reading fails.
 */
#include "AtomicFile.h"
#include "CrashReporter.h"
#include "Resources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

using vl::CrashReporter;

namespace {

class CrashReporterTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Forked without exec, so the child writes into this fixture's folder.
        GTEST_FLAG_SET(death_test_style, "fast");
        ASSERT_TRUE(home.isValid());
        // The old value is kept so TearDown can restore it.
        previous = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", home.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_STATE_HOME", previous); }

    QStringList reports() const {
        return QDir(home.path() + "/velmoranth").entryList({"crash-*.txt"}, QDir::Files);
    }
    // Returns empty unless exactly one report exists, so a stray second report fails the caller's
    // check.
    QString onlyReport() const {
        const QStringList found = reports();
        if (found.size() != 1)
            return {};
        QFile file(home.path() + "/velmoranth/" + found.first());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir home;
    QByteArray previous;
};

// configure runs in the child just before the signal is raised; abort is reached only if raise
// returns.
[[noreturn]] void crashWith(int sig) {
    CrashReporter::configure();
    std::raise(sig);
    std::abort();
}

TEST_P(CrashReporterTest, WritesAReportAndLetsTheProcessDieOfTheSignal) {
    const int sig = GetParam();
    // The child must die of this very signal after printing the report path to stderr; the report
    // file then outlives the child.
    EXPECT_EXIT(crashWith(sig), ::testing::KilledBySignal(sig), "report written to");

    const QString report = onlyReport();
    ASSERT_FALSE(report.isEmpty()) << reports().join(", ").toStdString();
    EXPECT_TRUE(report.startsWith("Velmoranth " VELMORANTH_VERSION "\n"));
    // sigabbrev_np gives the name without its SIG prefix, for example SEGV, so the line reads like
    // Signal: 11 (SIGSEGV).
    EXPECT_TRUE(report.contains(QString("Signal: %1 (SIG%2)").arg(sig).arg(sigabbrev_np(sig)))) << report.toStdString();
    const QString backtrace = report.section("Backtrace:\n", 1);
    // At least two line breaks must follow the Backtrace: heading.
    EXPECT_GE(backtrace.count('\n'), 2) << report.toStdString();
}

// Each fatal signal gets its own test, named by its abbreviation.
INSTANTIATE_TEST_SUITE_P(FatalSignals, CrashReporterTest, ::testing::Values(SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(CrashReporterTest, ADisabledReporterWritesNothing) {
    EXPECT_EXIT(
        {
            CrashReporter::configure({.enabled = false});
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    // With reporting disabled the child still dies of the signal, and no report appears.
    EXPECT_TRUE(reports().isEmpty());
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// What the report folder holds, names and contents.
QMap<QString, QByteArray> contents(const QString& folder) {
    QMap<QString, QByteArray> found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders map to an empty value, so a new folder or file anywhere below changes the map.
        found.insert(QDir(folder).relativeFilePath(path), QFileInfo(path).isFile() ? read(path) : QByteArray());
    }
    return found;
}

// A report that cannot be written whole (the disk fills at any point, its
// sync or rename fails) leaves no part of itself to fill the disk further,
// harms nothing else in the folder, and the process still dies of its
// signal. With room again, the next crash is reported.
TEST_F(CrashReporterTest, AReportThatCannotBeWrittenLeavesNothingAndHarmsNothing) {
    // A first, successful crash gives a real report whose size sets the fault offsets below.
    EXPECT_EXIT(crashWith(SIGSEGV), ::testing::KilledBySignal(SIGSEGV), "report written to");
    const QString folder = home.path() + "/velmoranth";
    ASSERT_TRUE(QDir().mkpath(folder + "/widget-timelines"));
    QFile request(folder + "/widget-timelines/com.velmoranth.word");
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.write("2024-05-06T07:08:09.000Z\n");
    request.close();
    const QMap<QString, QByteArray> before = contents(folder);
    ASSERT_EQ(reports().size(), 1);
    const qint64 size = before.value(reports().first()).size();
    // Over 200 bytes, so the quarter, half and size - 64 offsets all fall inside the report.
    ASSERT_GT(size, 200);

    // Faults at the first byte, the second, a quarter, a half and near the end, then a failing
    // sync and a failing rename.
    for (const vl::AtomicFile::Faults& faults : {vl::AtomicFile::Faults{0, false, false}, {1, false, false},
                                                 {size / 4, false, false}, {size / 2, false, false},
                                                 {size - 64, false, false}, {-1, true, false}, {-1, false, true}}) {
        SCOPED_TRACE(testing::Message() << "full after " << faults.bytesUntilFull << " bytes, sync fails "
                                        << faults.syncFails << ", rename fails " << faults.renameFails);
        EXPECT_EXIT(
            {
                const vl::AtomicFile::ScopedFaults disk(faults);
                crashWith(SIGSEGV);
            },
            ::testing::KilledBySignal(SIGSEGV), "the crash report could not be written");
        // The folder must match the snapshot exactly: no partial report, and nothing altered.
        EXPECT_EQ(contents(folder), before);
    }
    EXPECT_EXIT(crashWith(SIGSEGV), ::testing::KilledBySignal(SIGSEGV), "report written to");
    // A second report appears beside the first, so report names differ between crashes.
    EXPECT_EQ(reports().size(), 2);
}

// One settings-file case: its JSON text, the expected enabled and maxFrames values, and whether a
// problem must be reported.
struct SettingsCase {
    const char* name;
    const char* json;
    bool enabled;
    int maxFrames;
    bool problem;
};

class CrashReporterSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(CrashReporterSettingsTest, ReadsTheConfigurationAndFallsBackOnDamage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("CrashReporter.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().json);
    file.close();

    QString problem;
    const CrashReporter::Settings settings = CrashReporter::readSettings(path, &problem);
    EXPECT_EQ(settings.enabled, GetParam().enabled);
    EXPECT_EQ(settings.maxFrames, GetParam().maxFrames);
    EXPECT_EQ(!problem.isEmpty(), GetParam().problem) << problem.toStdString();
}

// Damaged, wrongly typed and non-object files fall back to enabled with 64 frames. A maxFrames of
// 0 is refused the same way. An empty object gives the defaults without a problem.
INSTANTIATE_TEST_SUITE_P(Files, CrashReporterSettingsTest,
                         ::testing::Values(SettingsCase{"Both", R"({"enabled": false, "maxFrames": 10})", false, 10, false},
                                           SettingsCase{"Empty", R"({})", true, 64, false},
                                           SettingsCase{"EnabledNotBool", R"({"enabled": "yes"})", true, 64, true},
                                           SettingsCase{"NoFrames", R"({"maxFrames": 0})", true, 64, true},
                                           SettingsCase{"Truncated", R"({"enabled": tru)", true, 64, true},
                                           SettingsCase{"NotAnObject", R"([1, 2])", true, 64, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrashReporterSettings, AMissingFileGivesTheDefaultsAndSaysSo) {
    QString problem;
    // A missing file is reported as a problem, yet the defaults still apply.
    const CrashReporter::Settings settings = CrashReporter::readSettings("/nonexistent/CrashReporter.json", &problem);
    EXPECT_TRUE(settings.enabled);
    EXPECT_FALSE(problem.isEmpty());
}

TEST(CrashReporterSettings, TheShippedConfigurationIsReadable) {
    QString problem;
    const CrashReporter::Settings settings =
        CrashReporter::readSettings(vl::Resources::path("CrashReporter", "json"), &problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_TRUE(settings.enabled);
}

}  // namespace
