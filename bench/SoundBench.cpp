#include "ClipPlayer.h"
#include "MediaModule.h"
#include "Sound.h"
#include "SoundOutput.h"

#include "Resources.h"
#include "ResidentMemory.h"
#include "SettingsSuite.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

class SilentPlayer : public Player {
public:
    bool play() override { return true; }
    void stop() override {}
    int numberOfLoops() const override { return m_loops; }
    void setNumberOfLoops(int loops) override { m_loops = loops; }
    double duration() const override { return 0.4; }

private:
    int m_loops = 0;
};

// What the pool adds to every play, without any audio work.
void BM_PlayCachedSoundThroughThePool(benchmark::State& state) {
    Sound::resetForTesting();
    Sound::setPlayerKind([](const QUrl&) { return std::make_unique<SilentPlayer>(); });
    const QUrl url = QUrl::fromLocalFile("/sounds/a.ogg");
    Sound::playURL(url, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Sound::playURL(url, 0));
    Sound::resetForTesting();
}
BENCHMARK(BM_PlayCachedSoundThroughThePool);

QList<QUrl> everyClip() {
    QList<QUrl> clips;
    const QString folder = QFileInfo(vl::Resources::pathForFileName("Success5.caf")).absolutePath();
    for (const QString& name : QDir(folder).entryList({"*.ogg"}, QDir::Files, QDir::Name))
        clips << QUrl::fromLocalFile(folder + "/" + name);
    return clips;
}

// The resident memory before the first sound, so the growth counts the
// media module as well as every clip.
double& baseline() {
    static double megabytes = 0;
    return megabytes;
}

// Each play's time, for the median: the mean of plays that wait on the
// device's next buffer says less.
void reportMedian(benchmark::State& state, std::vector<double>& seconds) {
    if (seconds.empty())
        return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000.0;
    state.counters["max_ms"] = seconds.back() * 1000.0;
}

// One playURL, as a screen makes it, timed from the call until the output has
// begun to send that play's audio; then stopped, so the voices never run out.
bool timePlay(benchmark::State& state, const QUrl& url, std::vector<double>& seconds) {
    QElapsedTimer timer;
    timer.start();
    if (!Sound::playURL(url, 0)) {
        state.SkipWithError("no play (no audio output? run with SDL_AUDIODRIVER=dummy)");
        return false;
    }
    const auto sound = Sound::soundCache().value(url);
    const int last = (sound->counter() + int(sound->players().size()) - 1) % int(sound->players().size());
    const auto& player = static_cast<const ClipPlayer&>(*sound->players()[size_t(last)]);
    while (!MediaModule::output()->hasStarted(player.voice()) && timer.elapsed() < 2000)
        std::this_thread::yield();
    seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    state.SetIterationTime(seconds.back());
    Sound::stopURL(url);
    if (!MediaModule::output()->hasStarted(player.voice())) {
        state.SkipWithError("the play never started");
        return false;
    }
    return true;
}

// One clip after another from the first, one per iteration, with the growth
// of resident memory at the end.
void playInTurn(benchmark::State& state, const QList<QUrl>& clips) {
    qsizetype next = 0;
    std::vector<double> seconds;
    for (auto _ : state)
        if (!timePlay(state, clips.at(next++), seconds))
            break;
    reportMedian(state, seconds);
    state.counters["rss_growth_MB"] = residentMegabytes() - baseline();
}

// Every clip of the program once, in name order: the first play of each,
// with the growth of resident memory once all have played.
void BM_FirstPlayOfEveryClip(benchmark::State& state) {
    const QList<QUrl> clips = everyClip();
    if (clips.size() != state.max_iterations) {
        state.SkipWithError("expected another number of clips");
        return;
    }
    playInTurn(state, clips);
    state.counters["clips"] = double(clips.size());
}
BENCHMARK(BM_FirstPlayOfEveryClip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(470);

// Then the first 50 again, long since dropped from the decoded clips.
void BM_PlayAgainAfterEveryClip(benchmark::State& state) {
    playInTurn(state, everyClip());
}
BENCHMARK(BM_PlayAgainAfterEveryClip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// A clip played a moment ago, as the answer sounds are: decoded already.
void BM_ReplayOfDecodedClip(benchmark::State& state) {
    const QUrl url = everyClip().value(0);
    std::vector<double> seconds;
    for (auto _ : state)
        if (!timePlay(state, url, seconds))
            break;
    reportMedian(state, seconds);
}
BENCHMARK(BM_ReplayOfDecodedClip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir settings;
    vl::SettingsSuite suite(settings.path() + "/standard.json");
    vl::SettingsSuite::setStandardForTesting(&suite);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    baseline() = residentMegabytes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vl::SettingsSuite::setStandardForTesting(nullptr);
    return 0;
}
