// The word book's first paint: from making the screen, with 300 words of the
// real content in its list, to the window painted with the first cards, in a
// window of a small laptop's size. Widgets draw offscreen: run it with
// QT_QPA_PLATFORM=offscreen.

#include "ContentDatabase.h"
#include "SharedBrain.h"

#include <Clock.h>
#include <KanaBrain.h>
#include <VLDataManager.h>
#include <WordbookController.h>

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>

namespace {

constexpr int bookSize = 300;

// The content's words, taken again from the start until there are `count`.
QList<KanaWord> wordsOf(KanaBrain& brain, int count) {
    QList<int> ids;
    for (int id = 1; id <= 1000; ++id)
        ids << id;
    const QList<KanaWord> all = brain.fetchAllWords(ids);
    QList<KanaWord> words;
    for (int i = 0; !all.isEmpty() && words.size() < count; ++i)
        words << all.at(i % all.size());
    return words;
}

void BM_WordBookFirstPaint(benchmark::State& state) {
    const QString content = contentDatabase(state);
    if (content.isEmpty())
        return;
    SharedBrain shared(content);
    KanaBrain& brain = shared.brain;
    const QList<KanaWord> words = wordsOf(brain, bookSize);
    // An empty store of the benchmark's own: the list is handed in, not read.
    QTemporaryDir folder;
    vl::ManualClock clock;
    VLDataManager store(folder.filePath(QStringLiteral("Kana.sqlite")), clock, shared.console);
    VLDataManager::setSharedForTesting(&store);
    QMainWindow window;
    window.resize(1366, 768);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        auto* wordbook = new WordbookController;
        wordbook->viewModel().words = words;
        window.setCentralWidget(wordbook);
        wordbook->show();
        window.repaint();
        state.PauseTiming();
        window.setCentralWidget(nullptr);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["words"] = double(words.size());
    VLDataManager::setSharedForTesting(nullptr);
}
BENCHMARK(BM_WordBookFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
