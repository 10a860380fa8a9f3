/*
 * Tests MemoWordImpressionViewController, the page showing a word's 3D scene with its kanji, kana,
 * romaji and note. makePage builds each page the same way: green style and its background image,
 * an impression question about a word from sceneWord, and a 1000x900 size. SetUp replaces Sound's
 * player maker with one returning an empty player. The tests check label texts, the scene's aspect
 * ratio against the window's shape, that continue reports to the delegate once, how the page fits
 * small windows and takes keyboard focus, and that a covered page leaves its navigation stack.
 */
#include "IconButton.h"
#include "ImpressionSceneView.h"
#include "MemoImpressionViewDelegate.h"
#include "MemoWordImpressionViewController.h"
#include "SceneDisplay.h"
#include "SceneOriginView.h"
#include "Sound.h"
#include "VLButton.h"

#include <ImageView.h>
#include <NavigationController.h>

#include <KeyboardReach.h>
#include <LayoutFit.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A word written in kanji, with a scene named after its romaji.
KanaWord sceneWord(int id, const QString& kanji, const QString& hiragana, const QString& romaji, const QString& meaning,
                   const QString& note) {
    KanaWord w;
    w.id = id;
    w.kanji = kanji;
    w.hiragana = hiragana;
    w.romaji = romaji;
    // All three meaning fields and all three note fields get the same text, so whichever language
    // the page shows, the expected strings match.
    w.meaning = w.meaningEN = w.meaningTC = meaning;
    w.significance = w.significanceEN = w.significanceTC = note;
    w.hasScene = true;
    // The scene is named by the romaji, so apple loads "ringo", the scene the view tests also
    // load.
    w.sceneName = romaji;
    return w;
}

KanaWord apple() {
    return sceneWord(92, "林檎", "りんご", "ringo", "apple", "often written in kana");
}

// A word whose note takes two lines in a narrow window.
KanaWord fish() {
    return sceneWord(27, "魚", "さかな", "sakana", "fish",
                     "Also read うお, as in 魚座 uoza, Pisces; a school of fish is 魚群 gyogun.");
}

Question impressionOf(const KanaWord& word) {
    // Only the impression type and the word vary between tests; the other arguments are fixed.
    return Question(QStringLiteral("1"), std::nullopt, QuestionType::impression, {}, word, LangKind::hiragana,
                    LangKind::katakana, QuestionCategory::word);
}

ImpressionSceneView* sceneOf(const MemoWordImpressionViewController& page) {
    // The static_cast relies on the scene maker installed in SceneTestMain, which makes
    // ImpressionSceneView objects.
    return static_cast<ImpressionSceneView*>(page.impressionScene());
}

class CountingDelegate : public MemoImpressionViewDelegate {
public:
    void didFinishImpression(const Question&) override { ++reports; }
    int reports = 0;
};

class MemoWordImpressionViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The maker returns an empty player for every URL.
        Sound::setPlayerKind([](const QUrl&) { return std::unique_ptr<Player>(); });
    }

    MemoWordImpressionViewController* makePage(const KanaWord& word) {
        // Returned raw: tests either wrap it in a unique_ptr or hand it to a host that takes it.
        auto* page = new MemoWordImpressionViewController;
        page->setStyle(VLStyle::green);
        page->bgImageView()->setImage(VLStyle(VLStyle::green).palette().backgroundImage);
        page->setQuestion(impressionOf(word));
        page->resize(1000, 900);
        return page;
    }
};

TEST_F(MemoWordImpressionViewControllerTest, AWordWithKanjiShowsTheModelOverTheBackgroundAndExplainsTheWord) {
    SKIP_WITHOUT_DISPLAY();
    std::unique_ptr<MemoWordImpressionViewController> page(makePage(apple()));
    page->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->impressionScene()->isFitted(); }, 20000));
    EXPECT_EQ(page->romajiLabel()->text(), "ringo");
    EXPECT_EQ(page->mainTextLabel()->text(), "林檎");
    EXPECT_EQ(page->subTextLabel()->text(), "りんご");
    // The note panel joins meaning and note with " - ".
    EXPECT_EQ(page->originView()->significanceLabel()->text(), "apple - often written in kana");
    EXPECT_TRUE(page->originView()->isVisible());
    ASSERT_TRUE(sceneOf(*page)->wordNode());

    const QObjectList children = page->children();
    // The background comes before the scene's widget among the page's children, so it lies beneath
    // the scene.
    EXPECT_LT(children.indexOf(page->bgImageView()), children.indexOf(page->impressionScene()->widget()));
    // A window wider than high counts as a tablet on its side.
    EXPECT_DOUBLE_EQ(page->sceneRatio(), 10.0 / 7.0);
    const QRect scene = page->impressionScene()->widget()->geometry();
    // For example, a 700x490 scene gives 1.4286, within 0.02 of 10/7.
    EXPECT_NEAR(double(scene.width()) / scene.height(), 10.0 / 7.0, 0.02);
    EXPECT_LE(scene.bottom(), page->mainTextLabel()->geometry().top());
    EXPECT_LE(page->originView()->geometry().bottom(), page->continueButton()->geometry().top());
}

TEST_F(MemoWordImpressionViewControllerTest, ResizingMakesTheSceneSquareUnlessTheWindowLiesOnItsSide) {
    SKIP_WITHOUT_DISPLAY();
    std::unique_ptr<MemoWordImpressionViewController> page(makePage(apple()));
    page->show();
    // Lets pending events from show run before the first resize.
    QTest::qWait(0);
    page->resize(800, 900);
    // 800x900 is taller than wide, so the scene turns square.
    EXPECT_DOUBLE_EQ(page->sceneRatio(), 1.0);
    EXPECT_EQ(sceneOf(*page)->width(), sceneOf(*page)->height());
    page->resize(1200, 900);
    EXPECT_DOUBLE_EQ(page->sceneRatio(), 10.0 / 7.0);
}

TEST_F(MemoWordImpressionViewControllerTest, AWordWithoutANoteHidesThePanel) {
    SKIP_WITHOUT_DISPLAY();
    KanaWord plain = apple();
    plain.significance.reset();
    plain.significanceEN.reset();
    plain.significanceTC.reset();
    std::unique_ptr<MemoWordImpressionViewController> page(makePage(plain));
    page->show();
    EXPECT_TRUE(page->originView()->isHidden());
}

TEST_F(MemoWordImpressionViewControllerTest, ContinueReportsOnceInASessionAndOnlyClosesAlone) {
    SKIP_WITHOUT_DISPLAY();
    CountingDelegate delegate;
    std::unique_ptr<MemoWordImpressionViewController> page(makePage(apple()));
    page->setImpressionDelegate(&delegate);
    page->show();
    // Two calls in a row still give one report, and the button is disabled after the first.
    page->continueAction();
    page->continueAction();
    QTest::qWait(0);
    EXPECT_EQ(delegate.reports, 1);
    EXPECT_FALSE(page->continueButton()->isEnabled());

    vl::Screen host;
    host.resize(1000, 900);
    host.show();
    auto* alone = makePage(apple());
    // In this mode continue closes the page; the shared delegate's count staying at 1 shows that
    // this page sends no report of its own.
    alone->setSinglePresetingMode(true);
    alone->setImpressionDelegate(&delegate);
    host.present(alone, false);
    // The QPointer turns null once the page is deleted, which is how the close is observed.
    QPointer<MemoWordImpressionViewController> guard(alone);
    alone->continueAction();
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 5000));
    EXPECT_EQ(delegate.reports, 1);
}

class SceneWindowTest : public MemoWordImpressionViewControllerTest, public ::testing::WithParamInterface<QSize> {};

// In the room a laptop's window and the smallest one leave under the menu
// bar (less a window manager's title bar): the model, the word, its note and
// Next all show, nothing cut off or on top of another; Next has focus, and
// Tab reaches Next and the speaker but not the 3D view.
TEST_P(SceneWindowTest, ThePageFitsTheWindowAndItsControlsAreReachedByKeyboard) {
    SKIP_WITHOUT_DISPLAY();
    QMainWindow window;
    window.menuBar()->addMenu("Velmoranth");
    auto* host = new vl::Screen;
    window.setCentralWidget(host);
    // The menu bar's height is added so the host, and so the page, get exactly the parameter's
    // size.
    window.resize(GetParam() + QSize(0, window.menuBar()->sizeHint().height()));
    window.show();
    // Active before the scene's own window appears, so the two never race for it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    MemoWordImpressionViewController* page = makePage(fish());
    // As in a session or from the word book: no navigation bar above the page.
    auto* navigation = new vl::NavigationController(page);
    navigation->setNavigationBarHidden(true);
    host->present(navigation, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isOnScreen(); }, 5000));
    ASSERT_EQ(page->size(), GetParam());
    EXPECT_TRUE(layoutFits(page));
    EXPECT_EQ(QApplication::focusWidget(), page->continueButton());
    // KeyboardReach follows the page's tab order; an empty fault list means no problems were found
    // along it.
    const KeyboardReach reach(page);
    EXPECT_EQ(reach.faults(), QStringList());
    EXPECT_TRUE(reach.reached().contains(page->speakerButton()));
    EXPECT_FALSE(reach.reached().contains(page->impressionScene()->widget()));
}

INSTANTIATE_TEST_SUITE_P(Windows, SceneWindowTest, ::testing::Values(QSize(1366, 700), QSize(1024, 575)));

TEST_F(MemoWordImpressionViewControllerTest, ACoveredPageLeavesItsNavigationStack) {
    SKIP_WITHOUT_DISPLAY();
    // The page is pushed on top of a plain root Screen; covering it with another Screen is
    // expected to delete it, leaving two controllers on the stack.
    vl::NavigationController stack(new vl::Screen);
    stack.resize(1000, 900);
    stack.show();
    QPointer<MemoWordImpressionViewController> page(makePage(apple()));
    stack.pushViewController(page, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->impressionScene()->isFitted(); }, 20000));
    stack.pushViewController(new vl::Screen, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }, 5000));
    EXPECT_EQ(stack.viewControllers().size(), 2);
}

}  // namespace
