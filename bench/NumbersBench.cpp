// The numbers-and-dates screen's two interactive costs on the real content:
// one keystroke in the number field (the three readings and their labels)
// and opening the month-day picker up to its first drawn frame. Widgets draw
// offscreen: run it with QT_QPA_PLATFORM=offscreen.

#include <NumberTranslateCell.h>
#include <PropertyAnimator.h>
#include <SettingsSuite.h>
#include <VLPickerView.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Typing the ninth digit of 12345678 and taking it back, in turn.
void BM_NumberKeystroke(benchmark::State& state) {
    NumberTranslateCell cell;
    cell.resize(600, 180);
    cell.show();
    QLineEdit* field = cell.numberTextField();
    field->setText(QStringLiteral("12345678"));
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            field->backspace();
        else
            field->insert(QStringLiteral("9"));
        typed = !typed;
        benchmark::DoNotOptimize(cell.finalNumberResult());
    }
}
BENCHMARK(BM_NumberKeystroke)->Unit(benchmark::kMicrosecond);

// show() and the overlay's first frame drawn into an image the window's size.
void BM_OpenDatePicker(benchmark::State& state) {
    QWidget screen;
    screen.resize(800, 900);
    screen.show();
    VLPickerView picker(&screen);
    QImage frame(screen.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        picker.show();
        QPainter painter(&frame);
        picker.render(&painter);
        painter.end();
        state.PauseTiming();
        picker.hideHintView();
        picker.animatorHide()->setFractionComplete(1.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDatePicker)->Unit(benchmark::kMillisecond);

}  // namespace

