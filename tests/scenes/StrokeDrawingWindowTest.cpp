#include "Appearance.h"
#include "ImageView.h"
#include "NavigationController.h"
#include "SVGView.h"
#include "SceneDisplay.h"
#include "StrokeViewController.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The web engine starts slowly on a busy machine; the waits only bound a hang.
constexpr int loadTimeoutMs = 60000;

bool alike(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 40;
}

// How much of the grid as the screen shows it without the drawing shows as
// well with the drawing over it: every pixel, and the grid's lines alone.
struct Match {
    double everywhere = 0;
    double lines = 0;
};

Match match(const QImage& withDrawing, const QImage& bare) {
    const QColor background = bare.pixelColor(0, 0);
    qsizetype same = 0, lines = 0, sameLines = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            const bool kept = alike(withDrawing.pixelColor(x, y), bare.pixelColor(x, y));
            same += kept;
            if (!alike(bare.pixelColor(x, y), background)) {
                ++lines;
                sameLines += kept;
            }
        }
    return {double(same) / double(bare.width() * bare.height()), lines ? double(sameLines) / double(lines) : 0};
}

// The drawing's page shows in a window of its own, which the grid beneath
// never shows through: the grid still shows around the strokes, on the
// screen's own background, in either appearance.
TEST(StrokeDrawingWindowTest, TheDrawingShowsOverItsGridOnTheScreensBackground) {
    SKIP_WITHOUT_DISPLAY();
    for (const bool dark : {false, true}) {
        vl::Appearance::setDarkForTesting(dark);
        auto* screen = new StrokeViewController;
        screen->setCurrentKana(screen->allKanas().first());
        vl::NavigationController navigation(screen);
        navigation.resize(800, 760);
        navigation.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&navigation));
        ASSERT_NE(screen->svgView(), nullptr);
        QSignalSpy loaded(screen->svgView(), &SVGView::loaded);
        ASSERT_TRUE(loaded.wait(loadTimeoutMs));
        // Held at its first frame: few strokes cover the grid.
        bool paused = false;
        screen->svgView()->executor()->evaluate(
            "document.getAnimations().forEach(function(a){a.pause();a.currentTime=0});",
            [&](const QVariant&) { paused = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return paused; }, loadTimeoutMs));
        const QRect grid(screen->svgGridImageView()->mapTo(&navigation, QPoint()),
                         screen->svgGridImageView()->size());
        const auto shown = [&] {
            return navigation.screen()
                ->grabWindow(navigation.winId(), grid.x(), grid.y(), grid.width(), grid.height())
                .toImage();
        };
        screen->svgView()->hide();
        navigation.repaint();
        const QImage bare = shown();
        screen->svgView()->show();

        Match kept;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                kept = match(shown(), bare);
                return kept.everywhere > 0.9 && kept.lines > 0.8;
            },
            10000))
            << (dark ? "dark: " : "light: ") << kept.everywhere << " of every pixel, " << kept.lines
            << " of the lines";
    }
    vl::Appearance::setDarkForTesting(std::nullopt);
}

}  // namespace
