// The Today screen coming back into view when a session over it closes: its
// cards worked out afresh (the next lesson, the due count, the review card's
// presence) and the window painted, on the program's own tab bar controller
// in a window of the program's smallest size. The learner is a few lessons
// in, with a dozen items due. Widgets draw offscreen: run it with
// QT_QPA_PLATFORM=offscreen.

#include "ContentDatabase.h"

#include <DataStore.h>
#include <KanaBrain.h>
#include <Screen.h>
#include <SettingsSuite.h>
#include <TodayHomeViewController.h>
#include <VLDataManager.h>
#include <VLTabBarController.h>
#include <makeMainTabBarController.h>

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>

namespace {

void BM_TodayReturnAfterSession(benchmark::State& state) {
    const QString path = contentDatabase(state);
    if (path.isEmpty())
        return;
    QTemporaryDir folder;
    vl::SettingsSuite settings(folder.filePath("standard.json"));
    vl::SettingsSuite::setStandardForTesting(&settings);
    KanaBrain brain(path);
    KanaBrain::setSharedForTesting(&brain);
    DataStore store(brain);
    DataStore::setSharedForTesting(&store);
    vl::ManualClock clock;
    VLDataManager progress(folder.filePath("Kana.sqlite"), clock);
    VLDataManager::setSharedForTesting(&progress);
    const QList<KanaData> basic = brain.natureDataByType().origin;
    for (const KanaData& kana : basic.mid(0, 12)) {
        kana.setHiraganaLearned(true);
        progress.record(TrainingItem{kana.row, kana.section, 0, std::nullopt, 0, 1, 2}, AnswerStatus::right, 1.0, 2.0);
    }
    clock.advance(24 * 3600);

    QMainWindow window;
    window.resize(800, 900);
    VLTabBarController* tabs = makeMainTabBarController();
    window.setCentralWidget(tabs);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        tabs->present(new vl::Screen, false);
        QApplication::processEvents();
        state.ResumeTiming();
        tabs->presentedScreen()->dismiss(false);
        window.repaint();
    }
    state.counters["cards"] = window.findChild<TodayHomeViewController*>()->historyCollectionView()->numberOfItems(0);
    window.setCentralWidget(nullptr);
    VLDataManager::setSharedForTesting(nullptr);
    DataStore::setSharedForTesting(nullptr);
    KanaBrain::setSharedForTesting(nullptr);
    vl::SettingsSuite::setStandardForTesting(nullptr);
}
BENCHMARK(BM_TodayReturnAfterSession)->Unit(benchmark::kMillisecond);

}  // namespace
