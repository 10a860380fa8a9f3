#include "SilentConsole.h"

#include <Clock.h>
#include <DatabaseManager.h>
#include <makeCalenderCombile.h>
#include <Provider.h>
#include <RandomSource.h>
#include <Scheduler.h>
#include <SettingsSuite.h>
#include <UserDefaultsKeys.h>
#include <VelmoranthWidgets.h>
#include <WatchedFileWidgetTimelines.h>
#include <WidgetHost.h>
#include <WidgetReloadWatcher.h>
#include <WordProvider.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

// The desktop widgets against their own built content database
// (build/VelmoranthDateWidget/resources, or $VELMORANTH_RESOURCES). Run with
// QT_QPA_PLATFORM=offscreen.
namespace {

// A settings home of its own holding a word list, as the program leaves it.
class WordListHome {
public:
    WordListHome() {
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
        m_suite = std::make_unique<vl::SettingsSuite>(
            vl::SettingsSuite::suitePath(vl::SettingsSuite::sharedGroupSuiteName()));
    }
    void store(const QList<int>& ids) { m_suite->setIntList(UserDefaultsKeys::userLearningWords, ids); }
    QString folder(const QString& name) const { return m_home.filePath(name); }

private:
    QTemporaryDir m_home;
    std::unique_ptr<vl::SettingsSuite> m_suite;
};

bool databaseBuilt(benchmark::State& state) {
    try {
        DatabaseManager::shared().db();
        return true;
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return false;
    }
}

// A timeline after the first: the calendar rows are already held.
void BM_DateTimeline(benchmark::State& state) {
    if (!databaseBuilt(state))
        return;
    Provider provider;
    allCalenderData();
    for (auto _ : state)
        provider.getTimeline([](Timeline timeline) { benchmark::DoNotOptimize(timeline.entries.size()); });
}
BENCHMARK(BM_DateTimeline)->Unit(benchmark::kMicrosecond);

// The learner's list of ten words: the list read, the words read, five entries.
void BM_WordTimeline(benchmark::State& state) {
    if (!databaseBuilt(state))
        return;
    WordListHome home;
    home.store({1, 5, 9, 13, 17, 21, 25, 29, 33, 37});
    WordProvider provider;
    allCalenderData();
    for (auto _ : state)
        provider.getTimeline([](Timeline timeline) { benchmark::DoNotOptimize(timeline.entries.size()); });
}
BENCHMARK(BM_WordTimeline)->Unit(benchmark::kMicrosecond);

// From the program's request (a new list written, the kind's file replaced)
// to the word widget's window painted with the new word, through the
// folder's watch and the event loop.
void BM_ReloadRequestToNewWordPainted(benchmark::State& state) {
    if (!databaseBuilt(state))
        return;
    WordListHome home;
    home.store({1});
    SilentConsole console;
    WidgetPlacements placements(home.folder("widgets.ini"));
    WidgetHost host(VelmoranthWidgets::body(), placements,
                    {vl::Clock::system(), vl::Scheduler::main(), vl::RandomSource::system(), console});
    const QString requests = home.folder("widget-timelines");
    WidgetReloadWatcher watcher({QStringLiteral("com.velmoranth.word")}, requests);
    QObject::connect(&watcher, &WidgetReloadWatcher::reloadRequested, &host, &WidgetHost::reload);
    host.add(QStringLiteral("com.velmoranth.word"), WidgetFamily::systemMedium);
    WidgetWindow& window = host.widgets().front()->window();
    vl::WatchedFileWidgetTimelines program(requests);
    int word = 1;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&window, &WidgetWindow::painted, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        QElapsedTimer elapsed;
        elapsed.start();
        word = word % 40 + 1;
        home.store({word});
        program.reloadTimelines(QStringLiteral("com.velmoranth.word"));
        loop.exec();
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_ReloadRequestToNewWordPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

