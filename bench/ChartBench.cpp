// The kana chart tab: its first paint when the learner switches to it, a
// hint panel raised by a tap, and the memory a long sitting of taps leaves.
// Run from the build folder; under xvfb-run -a for the paint of a real window.

#include "CollectionView.h"
#include "ContentDatabase.h"
#include "DataStore.h"
#include "KanaBrain.h"
#include "KanaListController.h"
#include "KanaListView.h"
#include "NavigationBar.h"
#include "ResidentMemory.h"
#include "Sound.h"
#include "VLNavigationController.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr QSize windowSize(1100, 760);

// The tab's stack as the tab bar holds it, in a window already on screen:
// the tab is made at start and first shown when the learner switches to it.
struct ChartTab {
    explicit ChartTab(DataStore& store, QWidget* window = nullptr)
        : screen(new KanaListController(store)), navigation(screen, window) {
        // The screen says when it has first painted through its warm-up hook.
        screen->setWarmUp([this] { painted = true; });
        navigation.navigationBar()->setPrefersLargeTitles(true);
        navigation.resize(windowSize);
    }
    void showAndWaitForPaint() {
        navigation.show();
        while (!painted)
            QApplication::processEvents();
    }
    KanaListController* screen;
    VLNavigationController navigation;
    bool painted = false;
};

// The chart tab on screen over the content database, painted once.
struct ShownChart {
    explicit ShownChart(const QString& database) : brain(database), store(brain), tab(store) {
        // The taps measure the panel, not the sound each one starts.
        Sound::setSoundOn(false);
        tab.showAndWaitForPaint();
    }
    KanaListView* chart() const { return tab.screen->kanaListView(); }
    KanaBrain brain;
    DataStore store;
    ChartTab tab;
};

// A tab switch to the chart: from showing the tab (its chart built, laid out
// and painted in the event loop) to the turn after the chart's first paint.
void BM_ChartFirstPaint(benchmark::State& state) {
    const QString database = contentDatabase(state);
    if (database.isEmpty())
        return;
    KanaBrain brain(database);
    DataStore store(brain);
    QWidget window;
    window.resize(windowSize);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window never showed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto tab = std::make_unique<ChartTab>(store, &window);
        tab->navigation.hide();
        QApplication::processEvents();
        state.ResumeTiming();
        tab->showAndWaitForPaint();
        state.PauseTiming();
        tab.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChartFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(30);

// Paints what has changed in the window now, as its next frame would.
void drawPendingFrame(QWidget& window) {
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
}

int tileOf(const KanaListView& chart, int section, int ordinal) {
    int seen = 0;
    for (int item = 0; item < chart.model().itemCount(section); ++item) {
        if (!chart.model().kana(section, item).isBlankCell() && seen++ == ordinal)
            return item;
    }
    return 0;
}

// A tap on a tile until the window has drawn the panel on its way in: the
// panel filled for the kana, placed and painted through its fade and scale.
void BM_HintPanelShow(benchmark::State& state) {
    const QString database = contentDatabase(state);
    if (database.isEmpty())
        return;
    ShownChart shown(database);
    KanaListView* chart = shown.chart();
    ChartTab& tab = shown.tab;
    int ordinal = 0;
    for (auto _ : state) {
        const int section = ordinal % 3;
        chart->kanaCollectionView()->selectItem({section, tileOf(*chart, section, ordinal % 20)});
        chart->hintPresentation().animatorShow()->setFractionComplete(0.2);
        drawPendingFrame(tab.navigation);
        state.PauseTiming();
        chart->hideHintView();
        chart->hintPresentation().animatorHide()->setFractionComplete(1.0);
        drawPendingFrame(tab.navigation);
        ++ordinal;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HintPanelShow)->Unit(benchmark::kMillisecond)->Iterations(60);

// A long sitting: thousands of taps raising and sending away the panel, with
// the resident memory they add once the first hundred have warmed the caches.
void BM_HintPanelSitting(benchmark::State& state) {
    const QString database = contentDatabase(state);
    if (database.isEmpty())
        return;
    ShownChart shown(database);
    KanaListView* chart = shown.chart();
    const auto tapAndDismiss = [&](int ordinal) {
        chart->kanaCollectionView()->selectItem({0, tileOf(*chart, 0, ordinal % 46)});
        chart->hintPresentation().animatorShow()->setFractionComplete(1.0);
        chart->hideHintView();
        chart->hintPresentation().animatorHide()->setFractionComplete(1.0);
        QApplication::processEvents();
    };
    for (int i = 0; i < 100; ++i)
        tapAndDismiss(i);
    const double before = residentMegabytes();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            tapAndDismiss(i);
    }
    state.counters["rss_growth_MB"] = residentMegabytes() - before;
}
BENCHMARK(BM_HintPanelSitting)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
