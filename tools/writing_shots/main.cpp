// Writes writing-light.png and writing-dark.png into the folder given, and
// stroke-frames.png: a row of still frames of the stroke-order animation for
// a sample of kana, seeked in the web engine itself.
//   xvfb-run -a build/bin/VelmoranthWritingShots docs/writing
// (as root with QTWEBENGINE_DISABLE_SANDBOX=1).

#include "Appearance.h"
#include "DrawingCanvas.h"
#include "KanaBrain.h"
#include "NavigationController.h"
#include "SVGView.h"
#include "Strings.h"
#include "WebPage.h"
#include "SystemFont.h"
#include "StrokeViewController.h"
#include "svgName.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <iterator>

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

// Whether the drawing's page loaded, waited for.
bool waitLoaded(SVGView& view) {
    QEventLoop loop;
    bool loaded = false;
    QObject::connect(&view, &SVGView::loaded, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return loaded;
}

bool take(const Shot& shot, const QDir& out) {
    vl::Appearance::setDarkForTesting(shot.dark);
    auto* screen = new StrokeViewController;
    vl::NavigationController navigation(screen);
    navigation.resize(1366, 768);
    navigation.show();
    for (const KanaData& kana : screen->allKanas()) {
        if (kana.hiragana == QString::fromUtf8(shot.hiragana)) {
            screen->setCurrentKanaType(shot.type);
            screen->setCurrentKana(kana);
        }
    }
    if (!screen->svgView())
        return false;
    if (!waitLoaded(*screen->svgView()))
        return false;
    writeOnCanvas(screen->drawView());
    QTest::qWait(animationMs);
    const QString path = out.filePath(shot.file);
    std::printf("wrote %s\n", qPrintable(path));
    // From the screen: the drawing's page shows in a window of its own, which
    // QWidget::grab leaves out.
    return navigation.screen()->grabWindow(navigation.winId()).save(path);
}

// Both scripts, plain and voiced kana, and the ones with the most strokes.
const char* const frameKana[] = {"あ", "き", "ふ", "を", "ぬ", "ぽ", "ア", "キ", "ヲ", "ン", "ヅ", "ボ"};
constexpr double frameFractions[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.9};
constexpr int frameSide = 110;
constexpr int labelWidth = 44;

// Runs `script` in the view's page and waits until the page has painted the
// result twice over.
bool runAndPaint(SVGView& view, const QString& script) {
    // A title of its own for each call, so an earlier call's never counts.
    static int calls = 0;
    const QString painted = QString("painted %1").arg(++calls);
    view.webView()->runJavaScript(script + ";requestAnimationFrame(function(){requestAnimationFrame(function(){"
                                           "document.title='" + painted + "'})})",
                                  {});
    return QTest::qWaitFor([&] { return view.webView()->engineView()->property("title").toString() == painted; },
                           10000);
}

// Every stroke's animation stopped at `fraction` of its cycle.
QString seekScript(double fraction) {
    return QString("document.getAnimations().forEach(function(a){a.pause();"
                   "a.currentTime=%1*a.effect.getComputedTiming().duration})")
        .arg(fraction);
}

bool drawFrameRow(QPainter& sheet, const QString& text, int row) {
    QWidget paper;
    paper.setAutoFillBackground(true);
    paper.setPalette(QPalette(Qt::white));
    paper.resize(frameSide, frameSide);
    auto view =
        SVGView::create(svgName(text) + "_anim", AnimationOwner::css, SVGLoader::Style::defaultStyle(), &paper);
    if (!view)
        return false;
    view->resize(frameSide, frameSide);
    paper.show();
    if (!waitLoaded(*view))
        return false;
    const int top = row * frameSide;
    sheet.drawText(QRect(0, top, labelWidth, frameSide), Qt::AlignCenter, text);
    for (int i = 0; i < int(std::size(frameFractions)); ++i) {
        if (!runAndPaint(*view, seekScript(frameFractions[i])))
            return false;
        // The widget shows what the page painted a moment ago.
        QTest::qWait(150);
        sheet.drawPixmap(labelWidth + i * frameSide, top, paper.screen()->grabWindow(paper.winId()));
    }
    return true;
}

bool takeFrames(const QDir& out) {
    vl::Appearance::setDarkForTesting(false);
    const int rows = int(std::size(frameKana));
    QImage image(labelWidth + int(std::size(frameFractions)) * frameSide, rows * frameSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter sheet(&image);
    sheet.setFont(vl::systemFont(22));
    for (int row = 0; row < rows; ++row) {
        if (!drawFrameRow(sheet, QString::fromUtf8(frameKana[row]), row)) {
            std::fprintf(stderr, "the drawing of %s did not show\n", frameKana[row]);
            return false;
        }
    }
    sheet.end();
    const QString path = out.filePath("stroke-frames.png");
    std::printf("wrote %s\n", qPrintable(path));
    return image.save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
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
    return takeFrames(out) ? 0 : 1;
}
