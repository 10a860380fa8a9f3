/*
 * Drives SVGView, a widget that shows an SVGLoader's page in a web engine, and its
 * JavaScriptExecutor, which queues scripts on the scheduler and runs them on the page. Each test
 * waits for the view's loaded signal, then queries the page through isPlaying or evaluate and
 * spins the event loop until the callback answers. Pause and play are expected to switch the play
 * state of every CSS animation. The executor tests use a ManualScheduler to show that nothing runs
 * until the queue is turned, and that a script whose view is gone is dropped without answering.
 */
#include "JavaScriptExecutor.h"
#include "ManualScheduler.h"
#include "SVGView.h"
#include "ScopedScheduler.h"
#include "WebEngine.h"
#include "WebPage.h"
#include "svgName.h"

#include <QSignalSpy>
#include <QTest>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The web engine starts slowly on a busy machine; the waits only bound a hang.
constexpr int loadTimeoutMs = 60000;

// A drawing whose single path runs an endless CSS animation, so the page has something to play or
// pause.
const char* const drawing =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><style>"
    "@keyframes draw{from{stroke-dashoffset:20}to{stroke-dashoffset:0}}"
    "path{stroke:#28aa4b;stroke-dasharray:20;animation:draw 2s infinite}</style>"
    "<path d=\"M1,1L9,9\"/></svg>";

class SVGViewTest : public ::testing::Test {
protected:
    // Builds a sized, shown view and blocks until its loaded signal arrives; the signal's first
    // argument must be true for the test to go on.
    std::unique_ptr<SVGView> loadedView(const QString& svg) {
        auto view = std::make_unique<SVGView>(
            std::make_unique<SVGLoader>(svg, AnimationOwner::css, SVGLoader::Style::defaultStyle().rawCSS));
        view->resize(120, 120);
        view->show();
        QSignalSpy loaded(view.get(), &SVGView::loaded);
        EXPECT_TRUE(loaded.wait(loadTimeoutMs));
        EXPECT_EQ(loaded.first().first().toBool(), true);
        return view;
    }

    // The page's answer to isPlaying, waited for.
    static std::optional<bool> playing(SVGView& view) {
        // answered is kept apart from answer because nullopt is a valid reply and cannot mark that
        // the callback ran.
        bool answered = false;
        std::optional<bool> answer;
        view.isPlaying([&](std::optional<bool> value) {
            answered = true;
            answer = value;
        });
        // Spins the event loop until the callback runs; on timeout the test fails and answer stays
        // nullopt.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, loadTimeoutMs));
        return answer;
    }
};

TEST_F(SVGViewTest, AFreshPagePlaysAndFollowsPauseAndPlay) {
    auto view = loadedView(drawing);

    // A newly loaded page starts out running.
    EXPECT_EQ(playing(*view), true);
    // Scripts run in the order asked, so the answer already sees the pause.
    view->pause();
    EXPECT_EQ(playing(*view), false);
    view->play();
    EXPECT_EQ(playing(*view), true);
}

TEST_F(SVGViewTest, APageWithoutADrawingCannotTell) {
    // Without an svg element the page cannot report a state, so the answer is nullopt rather than
    // false.
    auto view = loadedView("<p>no drawing</p>");
    EXPECT_EQ(playing(*view), std::nullopt);
}

TEST_F(SVGViewTest, TheViewIsTransparentAndTakesNoInput) {
    auto view = loadedView(drawing);
    EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
    // The engine view is a QQuickItem, so its properties are read by name.
    auto* engineView = qobject_cast<QQuickItem*>(view->webView()->engineView());
    ASSERT_NE(engineView, nullptr);
    EXPECT_EQ(engineView->property("backgroundColor").value<QColor>(), QColor(Qt::transparent));
    EXPECT_FALSE(engineView->property("settings").value<QObject*>()->property("showScrollBars").toBool());
    // Neither clicks (a context menu among them) nor keys reach the page's window.
    ASSERT_NE(engineView->window(), nullptr);
    // testFlags requires every given bit, so both flags must be set.
    EXPECT_TRUE(engineView->window()->flags().testFlags(Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus));
    // The web view's widget and the engine item must both fill the view exactly.
    EXPECT_EQ(view->webView()->widget()->geometry(), view->rect());
    EXPECT_EQ(engineView->size(), QSizeF(view->size()));
}

// The page's answer to `script`, waited for.
QVariant answer(SVGView& view, const QString& script) {
    // The same wait as playing() but for any script; a reply that never arrives leaves result
    // invalid.
    bool answered = false;
    QVariant result;
    view.executor()->evaluate(script, [&](const QVariant& value) {
        answered = true;
        result = value;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, loadTimeoutMs));
    return result;
}

// One shipped kana, given by its UTF-8 text, with the number of strokes in its drawing.
struct ShippedCase {
    const char* text;
    int strokes;
};

// Lets gtest print a case by its kana text.
void PrintTo(const ShippedCase& c, std::ostream* out) {
    *out << c.text;
}

class ShippedDrawingTest : public SVGViewTest, public ::testing::WithParamInterface<ShippedCase> {};

// The engine itself runs one animation per stroke of a shipped drawing, and
// the page's play state holds every one of them.
TEST_P(ShippedDrawingTest, AnimatesEveryStrokeUnderThePagesPlayState) {
    // Shipped drawings are found by the kana's svgName with an _anim suffix.
    auto loader = SVGLoader::load(svgName(QString::fromUtf8(GetParam().text)) + "_anim", AnimationOwner::css,
                                  SVGLoader::Style::defaultStyle().rawCSS);
    ASSERT_NE(loader, nullptr);
    auto view = loadedView(loader->svg());
    // Lists the play state of every animation on the document, one word per animation, separated
    // by spaces.
    const QString states = "document.getAnimations().map(function(a){return a.playState}).join(' ')";

    // Expects exactly `strokes` animations, all running; for あ with 3 strokes that is "running
    // running running".
    EXPECT_EQ(answer(*view, states).toString(), QStringList(GetParam().strokes, "running").join(' '));
    view->pause();
    EXPECT_EQ(answer(*view, states).toString(), QStringList(GetParam().strokes, "paused").join(' '));
    view->play();
    EXPECT_EQ(answer(*view, states).toString(), QStringList(GetParam().strokes, "running").join(' '));
}

// Cases are named by index, since gtest names allow only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kana, ShippedDrawingTest,
                         ::testing::Values(ShippedCase{"あ", 3}, ShippedCase{"ぽ", 5}, ShippedCase{"ヅ", 5}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(JavaScriptExecutorTest, AScriptQueuedForAReleasedViewNeverAnswers) {
    vl::ManualScheduler scheduler;
    // While scope lives, scripts are queued on this manual scheduler, as the pendingCount checks
    // show.
    vl::ScopedScheduler scope(scheduler);
    auto view = std::make_unique<SVGView>(std::make_unique<SVGLoader>(drawing, AnimationOwner::css, ""));
    bool answered = false;

    // pause queues a script with a callback; the view is released before the queue runs.
    view->pause([&](const QVariant&) { answered = true; });
    view.reset();
    scheduler.runPending();

    EXPECT_FALSE(answered);
    // Running the queue used up the script without ever calling back.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST(JavaScriptExecutorTest, AScriptWhoseWebViewIsGoneIsDropped) {
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope(scheduler);
    // A page with no parent; the test must delete its widget.
    vl::WebPage* webView = vl::WebEngine::makePage(nullptr);
    ASSERT_NE(webView, nullptr);
    JavaScriptExecutor executor(webView);
    bool answered = false;

    executor.evaluate("1 + 1;", [&](const QVariant&) { answered = true; });
    // Deleting the widget removes the web view while the script is still queued.
    delete webView->widget();
    scheduler.runPending();

    // The executor then reports no web view, and the queued script never answers.
    EXPECT_EQ(executor.webView(), nullptr);
    EXPECT_FALSE(answered);
}

TEST(JavaScriptExecutorTest, NothingRunsBeforeTheMainQueueTurnsAndLineFeedsAreTakenOut) {
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope(scheduler);
    // singleLine removes each line feed without adding a space, so the indents stay and the
    // trailing feed disappears.
    EXPECT_EQ(JavaScriptExecutor::singleLine("    var a = 1;\n    a + 1;\n"), "    var a = 1;    a + 1;");

    vl::WebPage* webView = vl::WebEngine::makePage(nullptr);
    ASSERT_NE(webView, nullptr);
    // The unique_ptr deletes the page's widget when the test ends.
    const std::unique_ptr<QWidget> owner(webView->widget());
    JavaScriptExecutor executor(webView);
    executor.evaluate("1;");
    // evaluate only queues: one task is waiting and no script has run yet.
    EXPECT_EQ(scheduler.pendingCount(), 1);
}

}  // namespace
