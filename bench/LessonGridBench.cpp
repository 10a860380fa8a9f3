// The lesson grid's costs on the real content: the progress of every tile as
// each appearance recomputes it, with every kana learned in one script, and
// the first paint of the study tab after switching to it, on the program's
// own tab bar controller in a window of the program's smallest size. Widgets
// draw offscreen: run it with QT_QPA_PLATFORM=offscreen.

#include "ContentDatabase.h"

#include <CourseLessons.h>
#include <DataStore.h>
#include <KanaBrain.h>
#include <LessonViewController.h>
#include <SettingsSuite.h>
#include <VLTabBarController.h>
#include <makeMainTabBarController.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int studyTab = 3;

// Settings of a learner who has learned every kana in hiragana.
class LearnedSettings {
public:
    explicit LearnedSettings(const KanaBrain& brain) {
        vl::SettingsSuite::setStandardForTesting(&m_suite);
        const vl::SettingsSuite::Batch batch(m_suite);
        for (const KanaData& kana : brain.allKanaData())
            kana.setHiraganaLearned(true);
    }
    ~LearnedSettings() { vl::SettingsSuite::setStandardForTesting(nullptr); }

private:
    QTemporaryDir m_folder;
    vl::SettingsSuite m_suite{m_folder.filePath("standard.json")};
};

// The real content as the program's screens reach it, for a learner who has
// learned every kana in hiragana; shared while it lives.
struct SharedContent {
    explicit SharedContent(const QString& path) : brain(path), store(brain), settings(brain) {
        KanaBrain::setSharedForTesting(&brain);
        DataStore::setSharedForTesting(&store);
    }
    ~SharedContent() {
        DataStore::setSharedForTesting(nullptr);
        KanaBrain::setSharedForTesting(nullptr);
    }

    KanaBrain brain;
    DataStore store;
    const LearnedSettings settings;
};

void BM_ProgressOfEveryTile(benchmark::State& state) {
    const QString path = contentDatabase(state);
    if (path.isEmpty())
        return;
    const KanaBrain brain(path);
    const LearnedSettings settings(brain);
    const CourseLessons lessons(brain.natureDataByType());
    int tiles = 0;
    for (auto _ : state) {
        float total = 0;
        tiles = 0;
        for (int section = 0; section < CourseLessons::sectionCount; ++section) {
            for (int item = 0; item < lessons.lessons(section).size(); ++item, ++tiles)
                total += lessons.progress(section, item);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_ProgressOfEveryTile)->Unit(benchmark::kMicrosecond);

// Time from selecting the study tab to the window painted with it. `cold`:
// the tab's first appearance (the grid and its tiles are made); otherwise a
// return to it (tiles configured again with fresh progress).
void switchAndPaint(benchmark::State& state, bool cold) {
    const QString path = contentDatabase(state);
    if (path.isEmpty())
        return;
    const SharedContent content(path);
    QMainWindow window;
    window.resize(800, 900);
    window.show();
    VLTabBarController* tabs = nullptr;
    const auto freshTabs = [&] {
        tabs = makeMainTabBarController();
        window.setCentralWidget(tabs);
        QApplication::processEvents();
    };
    freshTabs();
    for (auto _ : state) {
        state.PauseTiming();
        if (cold)
            freshTabs();
        tabs->setSelectedIndex(0);
        window.repaint();
        state.ResumeTiming();
        tabs->setSelectedIndex(studyTab);
        window.repaint();
    }
    window.setCentralWidget(nullptr);
}

void BM_GridReloadOnly(benchmark::State& state) {
    const QString path = contentDatabase(state);
    if (path.isEmpty())
        return;
    const SharedContent content(path);
    QMainWindow window;
    window.resize(800, 900);
    auto* grid = new LessonViewController;
    window.setCentralWidget(grid);
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        grid->lessonCollectionView()->reloadData();
}
BENCHMARK(BM_GridReloadOnly)->Unit(benchmark::kMillisecond);

void BM_StudyTabFirstPaint(benchmark::State& state) {
    switchAndPaint(state, true);
}
BENCHMARK(BM_StudyTabFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_StudyTabReturnPaint(benchmark::State& state) {
    switchAndPaint(state, false);
}
BENCHMARK(BM_StudyTabReturnPaint)->Unit(benchmark::kMillisecond);

}  // namespace
