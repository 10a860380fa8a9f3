#include "ArticleWebView.h"
#include "RecordingConsole.h"
#include "SceneDisplay.h"
#include "WebEngine.h"
#include "WebPage.h"

#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The web engine starts slowly on a busy machine; the waits only bound a hang.
constexpr int loadTimeoutMs = 60000;

// A thick red bar across the middle, nothing else: the rest of the page is
// transparent.
const char* const bar =
    "<html><body style=\"margin:0\"><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" "
    "preserveAspectRatio=\"none\" style=\"position:fixed;width:100%;height:100%\">"
    "<rect x=\"0\" y=\"4\" width=\"10\" height=\"2\" fill=\"#ff0000\"/></svg></body></html>";

const char* const redArticle =
    "<html><head><title>red</title></head><body style=\"background:#ff0000\"><p>Red.</p></body></html>";

double share(const QImage& image, const std::function<bool(QColor)>& test) {
    qsizetype hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            hits += test(image.pixelColor(x, y));
    return double(hits) / double(image.width() * image.height());
}

bool isBlack(QColor c) {
    return c.red() + c.green() + c.blue() < 30;
}

bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool isBlue(QColor c) {
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

// A page put into the window; `loaded` turns true once it has loaded.
using PageMaker = std::function<QWidget*(bool& loaded)>;

struct Case {
    const char* name;
    PageMaker make;
    // What the window shows once the page has drawn.
    std::function<bool(const QImage&)> drawn;
};

QWidget* drawingOverBackdrop(bool& loaded) {
    vl::WebPage* page = vl::WebEngine::makePage(nullptr);
    if (!page)
        return nullptr;
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    page->setBackdrop(blue);
    page->setLoadFinishedHandler([&loaded](bool ok) { loaded = ok; });
    page->setHtml(bar);
    return page->widget();
}

QWidget* article(bool& loaded) {
    static RecordingConsole console;
    auto* view = new ArticleWebView(console);
    QObject::connect(view, &ArticleWebView::loadFinished, [&loaded](bool ok) { loaded = ok; });
    view->showHtml(redArticle);
    return view;
}

// The first web page shown in a window of plain widgets, as the program's own
// window is, for each kind of page the program shows: the window keeps its
// native window (no re-creation, which shows as the window vanishing and
// coming back black), nothing on it turns black meanwhile, and the page then
// draws there.
TEST(WebPageWindowTest, TheFirstWebPageLeavesTheWindowInPlaceAndNeverBlack) {
    SKIP_WITHOUT_DISPLAY();
    const Case cases[] = {
        {"drawing", &drawingOverBackdrop,
         // The bar fills a fifth of the page, the backdrop shows around it.
         [](const QImage& shown) { return share(shown, isRed) > 0.1 && share(shown, isBlue) > 0.5; }},
        {"article", &article, [](const QImage& shown) { return share(shown, isRed) > 0.8; }},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(600, 400);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << c.name;
        const WId before = window.winId();

        bool loaded = false;
        QWidget* page = c.make(loaded);
        ASSERT_NE(page, nullptr) << c.name;
        layout->addWidget(page);
        QScreen* screen = window.screen();
        const auto shown = [&] { return screen->grabWindow(window.winId()).toImage(); };
        QList<double> blackShares;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                blackShares << share(shown(), isBlack);
                return loaded;
            },
            loadTimeoutMs))
            << c.name;

        EXPECT_EQ(window.winId(), before) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.drawn(shown()); }, 10000)) << c.name;
        blackShares << share(shown(), isBlack);
        for (double black : blackShares)
            EXPECT_LT(black, 0.05) << c.name;
    }
}

}  // namespace
