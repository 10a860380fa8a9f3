#include "MediaPlayer.h"
#include "Sound.h"

#include "Resources.h"
#include "SettingsSuite.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

// Lets the event loop run while a freshly cached sound loads, as it does
// between the answer that first asked for a sound and the next one.
void settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Times one play from the call to the player reporting that it plays.
bool timePlay(benchmark::State& state, MediaPlayer& media) {
    QElapsedTimer timer;
    timer.start();
    media.play();
    while (!media.isPlaying() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    if (!media.isPlaying()) {
        state.SkipWithError("no playback started (no audio device?)");
        return false;
    }
    media.stop();
    return true;
}

QString answerSound(benchmark::State& state) {
    const QString path = vl::Resources::pathForFileName("Success5.caf");
    if (path.isEmpty())
        state.SkipWithError("answer sound resource missing");
    return path;
}

// The first play of a pool player that entered the cache with its sound.
void BM_FirstPlayOfCachedSoundStarts(benchmark::State& state) {
    const QString path = answerSound(state);
    if (path.isEmpty())
        return;
    for (auto _ : state) {
        state.PauseTiming();
        auto player = MediaPlayer::create(QUrl::fromLocalFile(path));
        settle(300);
        state.ResumeTiming();
        if (!timePlay(state, static_cast<MediaPlayer&>(*player)))
            break;
    }
}
BENCHMARK(BM_FirstPlayOfCachedSoundStarts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The same player again, as the pool uses it for every later answer.
void BM_ReplayOfLoadedSoundStarts(benchmark::State& state) {
    const QString path = answerSound(state);
    if (path.isEmpty())
        return;
    auto player = MediaPlayer::create(QUrl::fromLocalFile(path));
    settle(300);
    for (auto _ : state) {
        if (!timePlay(state, static_cast<MediaPlayer&>(*player)))
            break;
    }
}
BENCHMARK(BM_ReplayOfLoadedSoundStarts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir settings;
    vl::SettingsSuite suite(settings.path() + "/standard.json");
    vl::SettingsSuite::setStandardForTesting(&suite);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vl::SettingsSuite::setStandardForTesting(nullptr);
    return 0;
}
