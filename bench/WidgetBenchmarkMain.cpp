#include <SettingsSuite.h>

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The benchmark main for benchmarks that make widgets: offscreen unless a
// display is at hand, and settings of their own so no run touches the
// learner's.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    vl::SettingsSuite settings(folder.filePath(QStringLiteral("standard.json")));
    vl::SettingsSuite::setStandardForTesting(&settings);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vl::SettingsSuite::setStandardForTesting(nullptr);
    return 0;
}
