#include "CrashReporter.h"
#include "Resources.h"

#include <QDir>
#include <QFile>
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
        previous = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", home.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_STATE_HOME", previous); }

    QStringList reports() const {
        return QDir(home.path() + "/velmoranth").entryList({"crash-*.txt"}, QDir::Files);
    }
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

[[noreturn]] void crashWith(int sig) {
    CrashReporter::configure();
    std::raise(sig);
    std::abort();
}

TEST_P(CrashReporterTest, WritesAReportAndLetsTheProcessDieOfTheSignal) {
    const int sig = GetParam();
    EXPECT_EXIT(crashWith(sig), ::testing::KilledBySignal(sig), "report written to");

    const QString report = onlyReport();
    ASSERT_FALSE(report.isEmpty()) << reports().join(", ").toStdString();
    EXPECT_TRUE(report.startsWith("Velmoranth " VELMORANTH_VERSION "\n"));
    EXPECT_TRUE(report.contains(QString("Signal: %1 (SIG%2)").arg(sig).arg(sigabbrev_np(sig)))) << report.toStdString();
    const QString backtrace = report.section("Backtrace:\n", 1);
    EXPECT_GE(backtrace.count('\n'), 2) << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(FatalSignals, CrashReporterTest, ::testing::Values(SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(CrashReporterTest, ADisabledReporterWritesNothing) {
    EXPECT_EXIT(
        {
            CrashReporter::configure({.enabled = false});
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    EXPECT_TRUE(reports().isEmpty());
}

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
