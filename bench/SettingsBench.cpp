#include <SettingsSuite.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A settings file on the real disk holding `keys` learned flags: 208 is a
// learner who has learned every kana in both scripts (about 8 kB), 27 000
// nearly fills the largest file the suite still reads (1 MB).
QString seededFile(const QTemporaryDir& folder, int keys) {
    const QString path = folder.filePath(QStringLiteral("standard.json"));
    vl::SettingsSuite seed(path);
    {
        vl::SettingsSuite::Batch batch(seed);
        for (int i = 0; i < keys; ++i)
            seed.setBool(QStringLiteral("r%1_s%2_hiragana_learned").arg(i / 8).arg(i % 8), true);
    }
    seed.flush();
    return path;
}

// What one settings change (a tab chosen) costs the thread that makes it,
// and, apart, how long until it is on disk. The wait for the disk is left
// out of the first, so its iterations are counted rather than timed.
void BM_SettingsChangeOnTheCallingThread(benchmark::State& state) {
    QTemporaryDir folder;
    vl::SettingsSuite suite(seededFile(folder, int(state.range(0))));
    int n = 0;
    for (auto _ : state) {
        suite.setInt(QStringLiteral("VLLastTabIndex"), ++n % 5);
        state.PauseTiming();
        suite.flush();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsChangeOnTheCallingThread)
    ->Arg(208)
    ->Arg(27000)
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

void BM_SettingsChangeUntilOnDisk(benchmark::State& state) {
    QTemporaryDir folder;
    vl::SettingsSuite suite(seededFile(folder, int(state.range(0))));
    int n = 0;
    for (auto _ : state) {
        suite.setInt(QStringLiteral("VLLastTabIndex"), ++n % 5);
        suite.flush();
    }
}
BENCHMARK(BM_SettingsChangeUntilOnDisk)->Arg(208)->Arg(27000)->Unit(benchmark::kMicrosecond);

// Reading the suite at start.
void BM_SettingsRead(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = seededFile(folder, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(vl::SettingsSuite(path).contains(QStringLiteral("VLLastTabIndex")));
}
BENCHMARK(BM_SettingsRead)->Arg(208)->Arg(27000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
