/*
 * Times classifying one fixed drawing and, separately, creating the classifier. The canvas is
 * inked once by simulated mouse strokes before timing starts, so every check iteration classifies
 * the same ink. Both benchmarks skip with the classifier's own error text when it cannot be
 * created.
 */
#include "DrawingCanvas.h"
#include "KanaClassifier.h"
#include "KanaHandwritingChecker.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cmath>

// The handwriting check after the model is loaded (the canvas rendered over
// white, inverted, classified) and the model's load itself.

namespace {

// Three strokes across a 300-point canvas, about as much ink as a kana.
void write(vl::DrawingCanvas& canvas) {
    canvas.setTool(vl::PenTool());
    canvas.settings().strokeWidth = 6;
    const QList<QPair<QPoint, QPoint>> strokes{{{80, 90}, {220, 80}}, {{150, 40}, {130, 260}}, {{200, 130}, {90, 240}}};
    for (const auto& [from, to] : strokes) {
        QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 30; ++i)
            QTest::mouseMove(&canvas, from + (to - from) * i / 30 + QPoint(0, int(4 * std::sin(i / 5.0))));
        QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, to);
    }
}

void BM_Check(benchmark::State& state) {
    QString error;
    auto classifier = KanaClassifier::create(&error);
    if (!classifier) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    vl::DrawingCanvas canvas;
    canvas.resize(300, 300);
    write(canvas);
    for (auto _ : state) {
        // A fresh white image each iteration keeps earlier renders from piling up; its allocation
        // and fill are timed along with the check.
        QImage white(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        const auto observations =
            KanaHandwritingChecker::observations(*classifier, canvas.renderOver(white, 0, false), &error);
        benchmark::DoNotOptimize(observations);
    }
}
BENCHMARK(BM_Check)->Unit(benchmark::kMillisecond);

// The classifier is created anew on every iteration, so each timing includes the full model load.
void BM_ModelLoad(benchmark::State& state) {
    for (auto _ : state) {
        QString error;
        auto classifier = KanaClassifier::create(&error);
        if (!classifier)
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(classifier);
    }
}
BENCHMARK(BM_ModelLoad)->Unit(benchmark::kMillisecond);

}  // namespace

