// How long the handwriting screen takes to show a stroke-order drawing: from
// the assignment of a kana to the first frame the page painted, once for the
// first drawing (which starts the web engine) and then for each later one.
// With a warm-up, the engine is started first as the kana chart starts it,
// and the screen opens that many seconds later, as a learner would open it
// from the chart.
//   xvfb-run -a build/bin/bench_stroke_view [later-drawings] [warm-up-seconds]

#include "KanaBrain.h"
#include "NavigationController.h"
#include "SVGView.h"
#include "StrokeViewController.h"
#include "WebEngine.h"
#include "WebPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

double processorMs() {
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

struct Wait {
    QPointer<QEventLoop> loop;
    bool painted = false;
};

// Asks the page, every millisecond, whether it has painted the two frames it
// was told to mark; quits the wait's loop when it has.
void pollPainted(vl::WebPage* page, const std::shared_ptr<Wait>& wait) {
    page->runJavaScript("window.velmoranthPainted === true", [page, wait](const QVariant& result) {
        if (!wait->loop)
            return;
        if (result.toBool()) {
            wait->painted = true;
            wait->loop->quit();
            return;
        }
        QTimer::singleShot(1, wait->loop, [page, wait] { pollPainted(page, wait); });
    });
}

// Runs `show`, then waits until the new drawing's page has loaded and painted
// two frames; the milliseconds that took, or a negative number on failure.
double timeShown(StrokeViewController& screen, const std::function<void()>& show) {
    QElapsedTimer timer;
    timer.start();
    show();
    SVGView* view = screen.svgView();
    if (!view)
        return -1;
    QEventLoop loop;
    auto wait = std::make_shared<Wait>();
    wait->loop = &loop;
    QObject::connect(view, &SVGView::loaded, &loop, [view, wait](bool ok) {
        if (!ok)
            return wait->loop->quit();
        vl::WebPage* page = view->webView();
        page->runJavaScript("requestAnimationFrame(function(){requestAnimationFrame(function(){"
                            "window.velmoranthPainted=true})})",
                            {});
        pollPainted(page, wait);
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return wait->painted ? double(timer.nsecsElapsed()) / 1e6 : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int later = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const double warmUpSeconds = argc > 2 ? atof(argv[2]) : -1;
    if (warmUpSeconds >= 0) {
        // The longest the main thread went without handling a 5 ms tick: what
        // a click during the warm-up would wait at worst.
        QElapsedTimer sinceTick;
        qint64 longestStall = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { longestStall = std::max(longestStall, sinceTick.restart()); });
        tick.start(5);
        sinceTick.start();
        vl::WebEngine::warmUp();
        QEventLoop wait;
        QTimer::singleShot(int(warmUpSeconds * 1000), &wait, &QEventLoop::quit);
        wait.exec();
        std::printf("warm-up: longest stall of the main thread %lld ms\n", longestStall);
    }

    auto* screen = new StrokeViewController;
    vl::NavigationController navigation(screen);
    navigation.resize(800, 900);
    navigation.show();
    QApplication::processEvents();

    const KanaData first = screen->allKanas().first();
    const double cpuBefore = processorMs();
    const double firstMs = timeShown(*screen, [&] { screen->setCurrentKana(first); });
    const double firstCpu = processorMs() - cpuBefore;

    std::vector<double> times;
    for (int i = 0; i < later; ++i) {
        const double ms = timeShown(*screen, [&] { screen->nextKana(); });
        if (ms < 0)
            break;
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    if (firstMs < 0 || times.empty()) {
        std::fprintf(stderr, "a drawing did not show\n");
        return 1;
    }
    std::printf("first drawing shown: %.0f ms (processor %.0f ms of this process; goal < 500 ms)\n", firstMs, firstCpu);
    std::printf("later drawings (%zu): median %.0f ms, slowest %.0f ms (goal < 100 ms)\n", times.size(),
                times[times.size() / 2], times.back());
    return 0;
}
