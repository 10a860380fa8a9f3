/*
 * Tests the stroke-order screen: a kana's animated drawing over a grid, its romaji, a canvas to
 * write on, a script switch, previous and next steps, an eraser and a handwriting check. The
 * check's verdict flashes in the heads-up display. The fixture builds a database from fixture SQL
 * plus one extra kana and opens a KanaBrain over it. It records console output and installs a
 * manual scheduler, so flashes and transitions move only when a test advances time. FakeChecker
 * keeps each drawing and holds back the classifier's completion until the test answers, and one
 * test runs the shipped KanaHandwritingChecker instead. The last tests cover keyboard reach,
 * fitting small windows, the verdict thresholds and the scale factor.
 */
#include "Appearance.h"
#include "DrawingCanvas.h"
#include "FixtureDatabase.h"
#include "HandwritingVerdict.h"
#include "Hud.h"
#include "ImageButton.h"
#include "ImageView.h"
#include "KanaHandwritingChecker.h"
#include "ManualScheduler.h"
#include "NavigationController.h"
#include "NavigationItem.h"
#include "PenStrokes.h"
#include "QtPrinters.h"
#include "RecordingConsole.h"
#include "SVGView.h"
#include "ScopedScheduler.h"
#include "SegmentedControl.h"
#include "Strings.h"
#include "StrokeViewController.h"
#include "svgName.h"

#include <KeyboardReach.h>
#include <LayoutFit.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records every drawing it is asked to classify and keeps only the latest receiver and completion,
// so a test decides when and with what the check answers.
class FakeChecker : public HandwritingChecker {
public:
    void classify(const QImage& drawing, const QObject* receiver, Completion completion) override {
        drawings << drawing;
        pending = {receiver, std::move(completion)};
    }
    void answer(const QList<ClassificationObservation>& observations) {
        // The QPointer turns null once the receiver is destroyed, so a completion for a closed
        // screen is dropped; before any classify the completion is empty and nothing runs.
        if (pending.first && pending.second)
            pending.second(observations);
    }
    QList<QImage> drawings;
    std::pair<QPointer<const QObject>, Completion> pending;
};

// The screen over the small fixture chart (ids 1-16, a digraph at 17) plus a
// kana without a drawing, in a window, with time stopped for the heads-up flashes.
class StrokeViewControllerTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the database exists before brain opens its
    // path and the scheduler exists before scope installs it.
    StrokeViewControllerTest()
        : fixture(FixtureDatabase::fromFixtures(
              {"content_schema.sql", "content_small.sql"},
              "INSERT INTO kana VALUES (20, 'zz', 'ゟ', 'ヿ', '', '', 'a', 'z', 'diacritic', NULL);")),
          brain(fixture.path()),
          scope(scheduler) {
        // The screen is a child of window, which deletes it; it is not in a layout, so it is sized
        // to the window by hand.
        screen = new StrokeViewController(brain, console, &window);
        window.resize(800, 900);
        screen->resize(window.size());
        window.show();
    }
    // Resetting the string table keeps a language set by one test from leaking into the next.
    ~StrokeViewControllerTest() override { vl::Strings::setTableForTesting({}); }

    // A missing index is a non-fatal failure and yields an empty kana so the test can go on.
    KanaData kana(int index) const {
        for (const KanaData& k : screen->allKanas()) {
            if (k.index == index)
                return k;
        }
        ADD_FAILURE() << "no kana " << index;
        return {};
    }

    // Empty when no drawing is shown.
    QString shownDrawing() const { return screen->svgView() ? screen->svgView()->loader().svg() : QString(); }
    // Loads the expected animation the same way by name, so tests compare the SVG text rather than
    // pixels.
    static QString drawingOf(const QString& text) {
        return SVGLoader::load(svgName(text) + "_anim", AnimationOwner::css, "")->svg();
    }

    // One drag from (30, 30) to (120, 140) leaves one stroke; the assertion stops only this
    // helper, so callers proceed with whatever was drawn.
    void scribble() {
        QTest::mousePress(screen->drawView(), Qt::LeftButton, Qt::NoModifier, {30, 30});
        QTest::mouseMove(screen->drawView(), {120, 140});
        QTest::mouseRelease(screen->drawView(), Qt::LeftButton, Qt::NoModifier, {120, 140});
        ASSERT_FALSE(screen->drawView()->shapes().isEmpty());
    }

    FixtureDatabase fixture;
    KanaBrain brain;
    RecordingConsole console;
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope;
    QWidget window;
    StrokeViewController* screen;
};

TEST_F(StrokeViewControllerTest, TheFirstKanaLoadsTheViewAndShowsItsDrawingRomajiAndAnEmptyCanvas) {
    // A screen with no parent builds its views only when the first kana is set.
    StrokeViewController fresh(brain, console);
    EXPECT_FALSE(fresh.isViewLoaded());

    fresh.setCurrentKana(kana(7));

    EXPECT_TRUE(fresh.isViewLoaded());
    ASSERT_NE(fresh.svgView(), nullptr);
    EXPECT_EQ(fresh.svgView()->loader().svg(), drawingOf("き"));
    EXPECT_EQ(fresh.romajiLabel()->text(), "ki");
    EXPECT_TRUE(fresh.drawView()->shapes().isEmpty());
    // The drawing lies exactly over the grid image.
    EXPECT_EQ(fresh.svgView()->geometry(), fresh.svgGridImageView()->geometry());
    EXPECT_EQ(fresh.navigationItem().titleView(), fresh.segmentedControl());
    EXPECT_EQ(fresh.segmentedControl()->selectedSegmentIndex(), 0);
    // The only left bar item is the close button used in a later test.
    EXPECT_EQ(fresh.navigationItem().leftBarButtonItems().size(), 1);
}

TEST_F(StrokeViewControllerTest, OpenedFromAKatakanaChartShowsAndSelectsKatakana) {
    // The script is chosen before the kana, as a chart opening the screen would do.
    screen->setCurrentKanaType(KanaListType::katakana);
    screen->setCurrentKana(kana(1));

    EXPECT_EQ(shownDrawing(), drawingOf("ア"));
    EXPECT_EQ(screen->segmentedControl()->selectedSegmentIndex(), 1);
}

// Screen readers see the drawing as one picture named after the kana it
// shows, in the interface language, not as the empty page it is drawn in.
TEST_F(StrokeViewControllerTest, TheDrawingIsNamedForScreenReaders) {
    // Each language in the string table with the names expected for kana 1 in each script.
    const struct {
        const char* language;
        QString hiragana;
        QString katakana;
    } cases[] = {{"en", "Stroke order of あ", "Stroke order of ア"},
                 {"base", "「あ」的笔顺", "「ア」的笔顺"},
                 {"tc", "「あ」的筆順", "「ア」的筆順"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Switching the table and setting the kana again rebuilds the name in the new language;
        // switching the script alone renames it.
        vl::Strings::setTableForTesting(c.language);
        screen->setCurrentKanaType(KanaListType::hiragana);
        screen->setCurrentKana(kana(1));
        ASSERT_NE(screen->svgView(), nullptr);
        QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(screen->svgView());
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->role(), QAccessible::Graphic);
        EXPECT_EQ(drawing->text(QAccessible::Name), c.hiragana);
        EXPECT_EQ(drawing->childCount(), 0);
        screen->setCurrentKanaType(KanaListType::katakana);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(screen->svgView())->text(QAccessible::Name), c.katakana);
    }
}

TEST_F(StrokeViewControllerTest, ChoosingAScriptReloadsTheDrawingWipesTheCanvasAndKeepsTheRomaji) {
    screen->setCurrentKana(kana(2));
    scribble();

    // A click at three quarters of the width lands on the right-hand segment, katakana; a click at
    // x 5 later picks hiragana.
    QTest::mouseClick(screen->segmentedControl(), Qt::LeftButton, Qt::NoModifier,
                      {screen->segmentedControl()->width() * 3 / 4, 10});

    EXPECT_EQ(screen->currentKanaType(), KanaListType::katakana);
    EXPECT_EQ(shownDrawing(), drawingOf("イ"));
    // The hiragana's drawing is gone: the one page left shows the katakana's.
    EXPECT_EQ(screen->findChildren<SVGView*>().size(), 1);
    EXPECT_TRUE(screen->drawView()->shapes().isEmpty());
    EXPECT_EQ(screen->romajiLabel()->text(), "i");

    QTest::mouseClick(screen->segmentedControl(), Qt::LeftButton, Qt::NoModifier, {5, 10});
    EXPECT_EQ(shownDrawing(), drawingOf("い"));
}

TEST_F(StrokeViewControllerTest, PreviousAndNextWalkByContentIdAndFlashAtEitherEnd) {
    // The English table gives the flashes real text to compare.
    vl::Strings::setTableForTesting("en");
    screen->setCurrentKana(kana(14));

    // Steps follow content ids: 14 is followed by 15, whose drawing is が.
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentKana()->index, 15);
    EXPECT_EQ(shownDrawing(), drawingOf("が"));
    scribble();

    // Each step clears the canvas.
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentKana()->index, 16);
    EXPECT_TRUE(screen->drawView()->shapes().isEmpty());

    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);  // 17 is a digraph
    EXPECT_EQ(screen->currentKana()->index, 16);
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("title.been_last"));
    // The flash lasts until the scheduler moves on by a second.
    scheduler.advance(1.0);
    EXPECT_EQ(vl::Hud::visibleText(), "");

    screen->setCurrentKana(kana(1));
    // Stepping back from the first kana stays there and flashes the other message.
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentKana()->index, 1);
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("title.been_first"));
}

TEST_F(StrokeViewControllerTest, WithNoKanaBothStepsOnlyFlash) {
    // With no kana set, each step only flashes; no kana is loaded and no drawing is made.
    screen->backKana();
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("title.been_first"));
    screen->nextKana();
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("title.been_last"));
    EXPECT_FALSE(screen->currentKana());
    EXPECT_EQ(screen->svgView(), nullptr);
}

TEST_F(StrokeViewControllerTest, AKanaWithoutADrawingLeavesTheGridEmptyAndSaysSo) {
    screen->setCurrentKana(kana(1));
    // Moving from a kana with a drawing to one without removes the old drawing instead of leaving
    // it shown.
    screen->setCurrentKana(kana(20));

    EXPECT_EQ(screen->svgView(), nullptr);
    EXPECT_EQ(screen->romajiLabel()->text(), "zz");
    // The missing animation is logged under the name the loader looked for.
    EXPECT_EQ(console.logged, QStringList{"Image not found. " + svgName(QString::fromUtf8("ゟ")) + "_anim"});
}

TEST_F(StrokeViewControllerTest, TheArrowsStayVisibleWhenTheAppearanceTurnsDark) {
    screen->setCurrentKana(kana(1));
    EXPECT_EQ(screen->backButton()->tintColor(), QColor(Qt::black));

    vl::Appearance::setDarkForTesting(true);
    // The palette change is sent while dark mode is forced, so the screen re-tints during the
    // event; the override is cleared before the checks.
    QEvent change(QEvent::PaletteChange);
    QCoreApplication::sendEvent(screen, &change);
    vl::Appearance::setDarkForTesting(std::nullopt);

    EXPECT_EQ(screen->backButton()->tintColor(), QColor(Qt::white));
    EXPECT_EQ(screen->nextButton()->tintColor(), QColor(Qt::white));
    // The window background follows the dark appearance as well.
    EXPECT_NE(screen->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(StrokeViewControllerTest, TheEraseButtonWipesTheCanvas) {
    screen->setCurrentKana(kana(3));
    scribble();
    // Erase clears every stroke, not only the latest.
    scribble();
    QTest::mouseClick(screen->eraseButton(), Qt::LeftButton);
    EXPECT_TRUE(screen->drawView()->shapes().isEmpty());
}

TEST_F(StrokeViewControllerTest, TheCheckFlashesTheVerdictOfTheShownKanasOwnLabel) {
    FakeChecker checker;
    screen->setHandwritingChecker(&checker);
    // With no kana there is nothing to check against, so nothing is sent.
    screen->checkDraw();
    EXPECT_TRUE(checker.drawings.isEmpty());  // no kana yet

    screen->setCurrentKana(kana(8));
    scribble();
    screen->checkDraw();
    ASSERT_EQ(checker.drawings.size(), 1);
    // The image has the canvas's size in device-independent pixels, drawn on white.
    EXPECT_EQ(checker.drawings[0].deviceIndependentSize(), QSizeF(screen->drawView()->size()));
    EXPECT_EQ(checker.drawings[0].pixelColor(0, 0), QColor(Qt::white));

    // Neither the alternative spelling "si" nor the rank decides.
    checker.answer({{"si", 0.9f}, {"sa", 0.8f}, {"shi", 0.6f}});
    // The verdict comes from the 0.6 confidence given to the shown kana's label "shi".
    EXPECT_EQ(vl::Hud::visibleText(), HandwritingVerdict::forConfidence(0.6f));
    // Each answered check prints one console line.
    EXPECT_EQ(console.printed.size(), 1);
}

TEST_F(StrokeViewControllerTest, TheCheckSaysNothingForAnUnknownLabelOrAClosedScreen) {
    FakeChecker checker;
    screen->setHandwritingChecker(&checker);
    screen->setCurrentKana(kana(1));
    scribble();

    screen->checkDraw();
    // Only labels other than the shown kana's come back, so no verdict flashes.
    checker.answer({{"i", 0.99f}});
    EXPECT_EQ(vl::Hud::visibleText(), "");

    screen->checkDraw();
    ASSERT_EQ(checker.drawings.size(), 2);
    // Deleting the screen before the checker answers nulls the receiver, so the late answer shows
    // nothing.
    delete screen;
    checker.answer({{"a", 0.99f}});
    EXPECT_EQ(vl::Hud::visibleText(), "");
}

TEST_F(StrokeViewControllerTest, AnEmptyCanvasGetsNoVerdict) {
    FakeChecker checker;
    screen->setHandwritingChecker(&checker);
    screen->setCurrentKana(kana(1));
    // The check is skipped both before anything is drawn and after erasing, so the checker never
    // sees a drawing.
    screen->checkDraw();
    scribble();
    screen->eraseDraw();
    screen->checkDraw();
    EXPECT_TRUE(checker.drawings.isEmpty());
}

TEST_F(StrokeViewControllerTest, TheCheckSeesTheSameDrawingInEitherAppearance) {
    FakeChecker checker;
    screen->setHandwritingChecker(&checker);
    screen->setCurrentKana(kana(1));
    scribble();
    screen->checkDraw();
    vl::Appearance::setDarkForTesting(true);
    screen->checkDraw();
    vl::Appearance::setDarkForTesting(std::nullopt);

    ASSERT_EQ(checker.drawings.size(), 2);
    // Dark mode draws strokes in another colour, yet the checker receives identical images.
    EXPECT_EQ(checker.drawings[1], checker.drawings[0]) << "green strokes in the dark are judged like black ones";
    // Point (75, 85) is the midpoint of the scribble from (30, 30) to (120, 140), so it lies on
    // the stroke.
    EXPECT_EQ(checker.drawings[0].pixelColor(75, 85), QColor(Qt::black)) << "on the stroke";
}

// The shipped classifier behind the screen, with the pen dragged along a
// kana's strokes as a learner would write them.
TEST_F(StrokeViewControllerTest, AWrittenKanaPassesAndAnotherKanaDoesNot) {
    // The runner does the work and its completion at once on the calling thread, and runPending
    // below delivers whatever the screen scheduled.
    KanaHandwritingChecker checker(console, [](std::function<void()> work, std::function<void()> done) {
        work();
        done();
    });
    screen->setHandwritingChecker(&checker);
    struct Case {
        int shown;
        const char* written;
        QStringList verdicts;
    };
    // い on kana 1 must fail, and ア written on kana 1 passes like あ does.
    for (const Case& c : {Case{1, "あ", {"优秀", "普通"}}, Case{1, "い", {"不像"}}, Case{2, "い", {"优秀", "普通"}},
                          Case{1, "ア", {"优秀", "普通"}}}) {
        screen->setCurrentKana(kana(c.shown));
        const QList<QPainterPath> strokes = PenStrokes::of(svgName(QString::fromUtf8(c.written)));
        ASSERT_FALSE(strokes.isEmpty()) << c.written;
        // The strokes of the written kana are dragged onto the canvas as pen input.
        PenStrokes::write(strokes, screen->drawView());
        screen->checkDraw();
        scheduler.runPending();
        EXPECT_TRUE(c.verdicts.contains(vl::Hud::visibleText()))
            << c.written << " on " << kana(c.shown).romaji.toStdString() << ": "
            << vl::Hud::visibleText().toStdString() << " " << console.printed.join(" / ").toStdString();
        // Two seconds let the flash clear before the next case.
        scheduler.advance(2.0);
    }
}

TEST_F(StrokeViewControllerTest, TheCloseButtonDismissesAndReleasesTheScreenWithItsViews) {
    vl::Screen root;
    root.resize(800, 900);
    root.show();
    QPointer<StrokeViewController> opened = new StrokeViewController(brain, console);
    opened->setCurrentKanaType(KanaListType::hiragana);
    opened->setCurrentKana(kana(5));
    // The screen is presented animated, so the transition must run before the close button is
    // clicked.
    root.present(new vl::NavigationController(opened), true);
    scheduler.advance(vl::Screen::transitionSeconds);
    // A guarded pointer to the drawing shows whether it is destroyed along with the screen.
    const QPointer<SVGView> animation = opened->svgView();

    auto* close = qobject_cast<QAbstractButton*>(opened->navigationItem().leftBarButtonItems().first());
    ASSERT_NE(close, nullptr);
    close->click();
    scheduler.advance(vl::Screen::transitionSeconds);
    // Deferred deletes are delivered so anything released with deleteLater is gone before the
    // pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(root.presentedScreen(), nullptr);
    EXPECT_TRUE(opened.isNull());
    EXPECT_TRUE(animation.isNull());
}

// At the keyboard: focus starts on the step to the next kana; Tab reaches the
// close button, the script switch, both steps and the eraser, each named and
// showing focus, and skips the animation's web page; Escape closes.
TEST_F(StrokeViewControllerTest, EveryControlIsReachedByKeyboardAndEscapeCloses) {
    vl::Strings::setTableForTesting("en");
    vl::Screen root;
    root.resize(1024, 640);
    root.show();
    QPointer<StrokeViewController> opened = new StrokeViewController(brain, console);
    opened->setCurrentKana(kana(5));
    // Presented without animation, so running pending tasks is enough to settle focus.
    root.present(new vl::NavigationController(opened), false);
    scheduler.runPending();
    root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));
    EXPECT_EQ(QApplication::focusWidget(), opened->nextButton());

    // KeyboardReach walks the tab order of the whole navigation controller and collects its stops
    // and faults.
    const KeyboardReach reach(opened->navigationController());
    EXPECT_EQ(reach.faults(), QStringList());
    for (QWidget* control : std::initializer_list<QWidget*>{opened->segmentedControl(), opened->backButton(),
                                                             opened->nextButton(), opened->eraseButton()})
        EXPECT_TRUE(reach.reached().contains(control)) << KeyboardReach::describe(control).toStdString();
    // No tab stop may fall inside the drawing's page.
    for (const QPointer<QWidget>& stop : reach.reached())
        EXPECT_FALSE(opened->svgView()->isAncestorOf(stop)) << KeyboardReach::describe(stop).toStdString();
    EXPECT_EQ(opened->eraseButton()->toolTip(), "Erase what you wrote");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(opened->drawView())->text(QAccessible::Name),
              "Writing area: write the kana here with the mouse or a pen");

    // Escape is sent to whichever widget has focus, as a user's key would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    scheduler.advance(vl::Screen::transitionSeconds);
    EXPECT_EQ(root.presentedScreen(), nullptr);
}

// The parameter is the size the screen's host must get.
class StrokeWindowTest : public StrokeViewControllerTest, public ::testing::WithParamInterface<QSize> {};

// In the room a laptop's window and the smallest one leave under the menu
// bar (less a window manager's title bar), under the screen's own navigation
// bar: both grids, the steps, the romaji and the eraser all show, whole and
// apart.
TEST_P(StrokeWindowTest, TheScreenFitsTheWindow) {
    QMainWindow main;
    main.menuBar()->addMenu("Velmoranth");
    auto* host = new vl::Screen;
    main.setCentralWidget(host);
    // The window is taller by the menu bar's height so the central host gets exactly the parameter
    // size, which is asserted below.
    main.resize(GetParam() + QSize(0, main.menuBar()->sizeHint().height()));
    main.show();
    auto* opened = new StrokeViewController(brain, console);
    opened->setCurrentKana(kana(5));
    auto* navigation = new vl::NavigationController(opened);
    host->present(navigation, false);
    scheduler.runPending();
    ASSERT_EQ(host->size(), GetParam());
    EXPECT_TRUE(layoutFits(navigation));
    // The canvas is mapped into window coordinates to show it lies wholly inside the window.
    const QRect canvas(opened->drawView()->mapTo(&main, QPoint()), opened->drawView()->size());
    EXPECT_TRUE(main.rect().contains(canvas)) << "the canvas runs off the window";
}

INSTANTIATE_TEST_SUITE_P(Windows, StrokeWindowTest, ::testing::Values(QSize(1366, 700), QSize(1024, 575)));

TEST(HandwritingVerdictTest, ThresholdsAreSinglePrecision) {
    // A confidence of exactly 0.7f is still the middle verdict; the next float above it is the top
    // one.
    EXPECT_EQ(HandwritingVerdict::forConfidence(0.7f), QString::fromUtf8("普通"));
    EXPECT_EQ(HandwritingVerdict::forConfidence(std::nextafter(0.7f, 1.0f)), QString::fromUtf8("优秀"));
    // Likewise, 0.5f exactly is the lowest verdict, and only the next float above it reaches the
    // middle one.
    EXPECT_EQ(HandwritingVerdict::forConfidence(0.5f), QString::fromUtf8("不像"));
    EXPECT_EQ(HandwritingVerdict::forConfidence(std::nextafter(0.5f, 1.0f)), QString::fromUtf8("普通"));
}

TEST(StrokeViewControllerScaleTest, GridsFollowTheScreensSize) {
    // Sizes not in the table, such as 1920 × 1080, scale by 1.0.
    EXPECT_EQ(StrokeViewController::screenScaleFactor({414, 896}), 1.1);
    EXPECT_EQ(StrokeViewController::screenScaleFactor({375, 667}), 0.95);
    EXPECT_EQ(StrokeViewController::screenScaleFactor({320, 568}), 0.78);
    EXPECT_EQ(StrokeViewController::screenScaleFactor({1920, 1080}), 1.0);
    // A 170-point grid becomes 170 × 1.1 = 187 and a 300-point grid 300 × 0.78 = 234; EXPECT_NEAR
    // allows for rounding in the products.
    EXPECT_NEAR(170 * StrokeViewController::screenScaleFactor({414, 896}), 187, 1e-9);
    EXPECT_NEAR(300 * StrokeViewController::screenScaleFactor({320, 568}), 234, 1e-9);
}

}  // namespace
