#include "MemoWordImpressionViewController.h"
#include "SceneDisplay.h"
#include "Sound.h"
#include "WordSceneView.h"

#include <ImageView.h>

#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

KanaWord pig() {
    KanaWord w;
    w.id = 7;
    w.hiragana = QStringLiteral("ぶた");
    w.romaji = QStringLiteral("buta");
    w.meaning = w.meaningEN = w.meaningTC = QStringLiteral("pig");
    w.hasScene = true;
    w.sceneName = QStringLiteral("buta");
    return w;
}

// Share of the pixels that are pure black.
double blackShare(const QImage& image) {
    qsizetype black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            black += (image.pixel(x, y) & 0xffffff) == 0;
    return double(black) / double(image.width() * image.height());
}

// Share of the scene's place on the screen where something other than the
// page's own background shows: the model and its floor.
double modelShare(MemoWordImpressionViewController& page) {
    const QRect scene = page.impressionScene()->widget()->geometry();
    const QPoint at = page.mapTo(page.window(), scene.topLeft());
    const QImage shown =
        page.screen()->grabWindow(page.window()->winId(), at.x(), at.y(), scene.width(), scene.height()).toImage();
    const QImage ground = page.bgImageView()->grab(scene).toImage().scaled(shown.size());
    qsizetype differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = ground.pixelColor(x, y);
            differing += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 60;
        }
    return double(differing) / double(shown.width() * shown.height());
}

MemoWordImpressionViewController* scenePage() {
    auto* page = new MemoWordImpressionViewController;
    page->setStyle(VLStyle::green);
    page->bgImageView()->setImage(VLStyle(VLStyle::green).palette().backgroundImage);
    page->setQuestion(Question(QStringLiteral("1"), std::nullopt, QuestionType::impression, {}, pig(),
                               LangKind::hiragana, LangKind::katakana, QuestionCategory::word));
    return page;
}

// The first scene page shown in a window of plain widgets, as the program's
// own window is: the window keeps its native window (no re-creation, which
// shows as the window vanishing and coming back black), and what is on the
// screen there is the page, not black.
TEST(ScenePageWindowTest, TheFirstScenePageLeavesTheWindowInPlaceAndNeverBlack) {
    SKIP_WITHOUT_DISPLAY();
    Sound::setPlayerKind([](const QUrl&) { return std::unique_ptr<Player>(); });
    QWidget window;
    window.resize(1000, 800);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const WId before = window.winId();

    auto* page = scenePage();
    layout->addWidget(page);
    page->show();
    QScreen* screen = window.screen();
    QList<double> shares;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            shares << blackShare(screen->grabWindow(window.winId()).toImage());
            return page->impressionScene()->isFitted();
        },
        20000));

    EXPECT_EQ(window.winId(), before);
    for (double share : shares)
        EXPECT_LT(share, 0.05);
    const QRect scene = page->impressionScene()->widget()->geometry();
    const QImage drawn = screen->grabWindow(window.winId(), scene.x(), scene.y(), scene.width(), scene.height()).toImage();
    EXPECT_LT(blackShare(drawn), 0.05) << "the scene draws over the page's background";
    EXPECT_TRUE(QTest::qWaitFor([&] { return modelShare(*page) > 0.1; }, 5000));

    // The next page, once the first has gone, draws its model on the screen too.
    delete page;
    page = scenePage();
    layout->addWidget(page);
    page->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->impressionScene()->isFitted(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return modelShare(*page) > 0.1; }, 5000));
}

}  // namespace
