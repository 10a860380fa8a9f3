// How long an article takes to show: from pushing the reader to the first
// frame with the article's text on it. The first benchmark runs once and
// includes the web engine's start; the second opens articles with the engine
// warm. Run under a virtual X server:
//   xvfb-run -a build/bin/bench_article_reader

#include "ArticleWebView.h"
#include "NavigationController.h"
#include "SilentConsole.h"
#include "Strings.h"
#include "VLWebViewController.h"
#include "WebPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

const char* const articles[] = {"history_manyogana", "history_hiragana", "history_katakana", "history_iroha",
                                "history_gojuon",    "history_reform",   "history_today"};

// Whether the page shows anything besides its (white) background near its
// top, where the title sits.
bool painted(QWidget* page) {
    // From the screen: the page draws in a window of its own, which
    // QWidget::grab leaves out.
    const QPoint at = page->mapTo(page->window(), QPoint());
    const QImage frame =
        page->screen()->grabWindow(page->window()->winId(), at.x(), at.y(), page->width(), 120).toImage();
    for (int y = 0; y < frame.height(); y += 2) {
        for (int x = 0; x < frame.width(); x += 2) {
            if (qGray(frame.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

// Pushes a reader of `name` and waits for its first frame with text; the
// milliseconds that took, or a negative number when it never came.
double openArticle(vl::NavigationController& navigation, const QString& name) {
    HistoryData history;
    history.htmlName = name;
    static SilentConsole console;
    auto* reader = new VLWebViewController(console);
    reader->setHistory(history);
    QElapsedTimer timer;
    timer.start();
    navigation.pushViewController(reader, false);
    vl::WebPage* page = reader->webview()->page();
    if (!page)
        return -1;
    QEventLoop loop;
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (painted(page->widget())) {
            shown = true;
            loop.quit();
        }
    });
    // Once a frame: reading the page back takes a few milliseconds, and
    // asking more often would slow the page it waits for.
    poll.start(16);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    poll.stop();
    // The reader closes before the next opens, as when the learner goes back
    // to the list first.
    navigation.popViewController(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEventLoop rest;
    QTimer::singleShot(300, &rest, &QEventLoop::quit);
    rest.exec();
    return shown ? ms : -1;
}

struct Window {
    Window() : navigation(new vl::Screen) {
        navigation.resize(1000, 800);
        navigation.show();
        QApplication::processEvents();
    }
    vl::NavigationController navigation;
};

// Made by main() and gone before the application.
Window* shownWindow = nullptr;

Window& window() {
    return *shownWindow;
}

void BM_FirstArticleWithEngineStart(benchmark::State& state) {
    for (auto _ : state) {
        const double ms = openArticle(window().navigation, articles[0]);
        if (ms < 0)
            return state.SkipWithError("the article never showed");
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_FirstArticleWithEngineStart)->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ArticleWithWarmEngine(benchmark::State& state) {
    static int next = 0;
    for (auto _ : state) {
        const double ms = openArticle(window().navigation, articles[next++ % std::size(articles)]);
        if (ms < 0)
            return state.SkipWithError("the article never showed");
        state.SetIterationTime(ms / 1000.0);
    }
}
// One open per repetition, so the aggregates are over single opens.
BENCHMARK(BM_ArticleWithWarmEngine)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    vl::Strings::setTableForTesting("en");
    Window shown;
    shownWindow = &shown;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
