// Writes writing-light.png and writing-dark.png into the folder given:
//   xvfb-run -a build/bin/VelmoranthWritingShots docs/writing
// (as root with QTWEBENGINE_DISABLE_SANDBOX=1).

#include "Appearance.h"
#include "DrawingCanvas.h"
#include "KanaBrain.h"
#include "NavigationController.h"
#include "SVGView.h"
#include "Strings.h"
#include "StrokeViewController.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <cmath>
#include <cstdio>

namespace {

// Into the animation far enough that some strokes are drawn and one is under way.
constexpr int animationMs = 1800;

struct Shot {
    const char* file;
    bool dark;
    KanaListType type;
    const char* hiragana;
};

// A learner's first two strokes of あ: a wavy bar and a slanted stem.
void writeOnCanvas(vl::DrawingCanvas* canvas) {
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, {78, 92});
    for (int i = 1; i <= 24; ++i)
        QTest::mouseMove(canvas, QPoint(78 + i * 6, 92 + int(std::lround(6 * std::sin(i / 4.0)))));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, {222, 92});
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, {150, 42});
    for (int i = 1; i <= 24; ++i)
        QTest::mouseMove(canvas, QPoint(150 - i, 42 + i * 9));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, {126, 258});
}

bool take(const Shot& shot, const QDir& out) {
    vl::Appearance::setDarkForTesting(shot.dark);
    auto* screen = new StrokeViewController;
    vl::NavigationController navigation(screen);
    navigation.resize(800, 760);
    navigation.show();
    for (const KanaData& kana : screen->allKanas()) {
        if (kana.hiragana == QString::fromUtf8(shot.hiragana)) {
            screen->setCurrentKanaType(shot.type);
            screen->setCurrentKana(kana);
        }
    }
    if (!screen->svgView())
        return false;
    QEventLoop loop;
    bool loaded = false;
    QObject::connect(screen->svgView()->webView(), &QWebEngineView::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!loaded)
        return false;
    writeOnCanvas(screen->drawView());
    QTest::qWait(animationMs);
    const QString path = out.filePath(shot.file);
    std::printf("wrote %s\n", qPrintable(path));
    return navigation.grab().save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? argv[1] : "docs/writing");
    QDir().mkpath(out.path());
    vl::Strings::setTableForTesting("en");
    for (const Shot& shot : {Shot{"writing-light.png", false, KanaListType::hiragana, "あ"},
                             Shot{"writing-dark.png", true, KanaListType::katakana, "あ"}}) {
        if (!take(shot, out)) {
            std::fprintf(stderr, "the drawing of %s did not load\n", shot.hiragana);
            return 1;
        }
    }
    return 0;
}
