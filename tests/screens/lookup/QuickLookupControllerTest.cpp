/*
 * Tests the lookup tab's segmented switch between a numbers-and-dates child and the word book. The
 * controller is built with a factory lambda that records each identifier it is asked for. The
 * lambda returns a plain Screen for the numbers child and hands every other identifier to
 * instantiateChild. The controller is the root of a VLNavigationController. Tests learn words
 * through the fixture, then make the tab reappear so the word-book segment is added or removed.
 * They choose segments by title and check which child is current and visible, how often each child
 * is made, and keyboard reach. A separate test runs the real factory.
 */
#include "LookupFixture.h"

#include "KeyboardReach.h"
#include "NumbersAndDateController.h"
#include "QtPrinters.h"
#include "QuickLookupController.h"
#include "WordbookController.h"

#include <NavigationBar.h>
#include <SegmentedControl.h>
#include <VLNavigationController.h>

#include <QPointer>
#include <QTest>

namespace {

// The lookup screen as the tab shows it: the root of a navigation stack in a
// window of a small laptop's size. The numbers-and-dates child is a plain
// screen here; the word book is the real one.
class QuickLookupControllerTest : public LookupFixture {
protected:
    void SetUp() override {
        LookupFixture::SetUp();
        lookup = new QuickLookupController([this](const QString& identifier) -> vl::Screen* {
            made << identifier;
            if (identifier == QuickLookupController::numbersAndDateIdentifier)
                return numbers = new vl::Screen;
            return QuickLookupController::instantiateChild(identifier);
        });
        navigation = std::make_unique<VLNavigationController>(lookup);
        navigation->resize(1366, 768);
    }
    void TearDown() override {
        // The navigation and its screens go away before the fixture tears down the store and
        // scheduler they use.
        navigation.reset();
        LookupFixture::TearDown();
    }

    void show() {
        navigation->show();
        navigation->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(navigation.get()));
    }
    // The tab is left and chosen again, as after a session elsewhere.
    void reappear() {
        navigation->hide();
        navigation->show();
    }
    vl::SegmentedControl& control() { return *lookup->segmentedControl(); }
    QStringList segments() {
        QStringList titles;
        for (int i = 0; i < control().numberOfSegments(); ++i)
            titles << control().titleForSegment(i);
        return titles;
    }
    // Segments are looked up by title, so tests need not know positions that change as the word
    // book comes and goes.
    void choose(const QString& title) { control().chooseSegment(int(segments().indexOf(title))); }

    std::unique_ptr<VLNavigationController> navigation;
    QuickLookupController* lookup = nullptr;
    QPointer<vl::Screen> numbers;
    QStringList made;
};

TEST_F(QuickLookupControllerTest, TheWordBookIsOfferedOnlyWhileItHoldsAWord) {
    show();
    EXPECT_EQ(segments(), QStringList{"数字和日期"});
    EXPECT_EQ(control().selectedSegmentIndex(), 0);
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(lookup->currentViewController(), numbers);
    EXPECT_TRUE(numbers->isVisible());
    EXPECT_EQ(navigation->navigationBar()->item()->titleView(), &control());

    // One learned word and a reappearance add the word-book segment without moving the selection.
    learnWords({1});
    reappear();
    EXPECT_EQ(segments(), (QStringList{"数字和日期", "单词本"}));
    EXPECT_EQ(control().selectedSegmentIndex(), 0) << "the selection stays on numbers and dates";
    EXPECT_EQ(lookup->currentViewController(), numbers);

    choose("单词本");
    WordbookController* wordbook = lookup->wordbookController();
    ASSERT_NE(wordbook, nullptr);
    EXPECT_EQ(lookup->currentViewController(), wordbook);
    EXPECT_TRUE(wordbook->isVisible());
    EXPECT_FALSE(numbers->isVisible());
    EXPECT_EQ(wordbook->appearanceState(), vl::Screen::AppearanceState::appeared);
    EXPECT_EQ(numbers->appearanceState(), vl::Screen::AppearanceState::disappeared);

    // With all progress reset, the word-book segment disappears and the selection becomes
    // noSegment. The word book stays current until another segment is chosen.
    ASSERT_TRUE(store().resetAllProgress());
    reappear();
    EXPECT_EQ(segments(), QStringList{"数字和日期"});
    EXPECT_EQ(control().selectedSegmentIndex(), vl::SegmentedControl::noSegment);
    EXPECT_EQ(lookup->currentViewController(), wordbook) << "the word book stays until another segment is chosen";

    choose("数字和日期");
    EXPECT_EQ(lookup->currentViewController(), numbers) << "the same screen, with its state";
    // The factory was called once per identifier across every switch in the test.
    EXPECT_EQ(made, (QStringList{"NumbersAndDateController", "WordbookController"})) << "each child is made once";
}

TEST_F(QuickLookupControllerTest, SwitchingBackAndForthKeepsEachChild) {
    learnWords({1, 2});
    show();
    for (int round = 0; round < 2; ++round) {
        choose("单词本");
        choose("数字和日期");
    }
    EXPECT_EQ(lookup->currentViewController(), numbers);
    EXPECT_EQ(made.size(), 2);
    EXPECT_EQ(lookup->wordbookController()->viewModel().words.size(), 2);
    // The word book is kept, so its two words are still there, but only the child on screen is a
    // child screen.
    EXPECT_EQ(lookup->childScreens(), QList<vl::Screen*>{numbers.data()}) << "only the child shown is held";
}

TEST_F(QuickLookupControllerTest, AChildThatCannotBeMadeIsNotShown) {
    navigation.reset();
    // A factory that returns null for every identifier leaves no current child, even after the
    // word-book segment is chosen.
    lookup = new QuickLookupController([](const QString&) { return nullptr; });
    navigation = std::make_unique<VLNavigationController>(lookup);
    learnWords({1});
    show();
    EXPECT_EQ(lookup->currentViewController(), nullptr);
    choose("单词本");
    EXPECT_EQ(lookup->currentViewController(), nullptr);
    EXPECT_EQ(lookup->wordbookController(), nullptr);
}

TEST_F(QuickLookupControllerTest, TheSwitchIsANamedTabStopAndArrowKeysChooseTheChild) {
    learnWords({1});
    show();
    EXPECT_TRUE(control().hasFocus()) << "the learner starts by choosing what to look up";
    EXPECT_TRUE(everyControlReachable(navigation.get()));
    control().setFocus(Qt::TabFocusReason);
    // Arrow keys move the selection and switch the child at once, while focus stays on the switch.
    QTest::keyClick(&control(), Qt::Key_Right);
    EXPECT_EQ(lookup->currentViewController(), lookup->wordbookController());
    EXPECT_TRUE(control().hasFocus()) << "the learner may go on choosing";
    QTest::keyClick(&control(), Qt::Key_Left);
    EXPECT_EQ(lookup->currentViewController(), numbers);
}

}  // namespace

namespace {

// The tab's own factory makes the real children: no segment is left blank.
TEST(QuickLookupChildrenTest, TheTabMakesTheNumbersScreenAndTheWordBook) {
    // The real factory returns the concrete classes. Each is held in a unique_ptr, so it is
    // deleted at the end of the test.
    std::unique_ptr<vl::Screen> numbers(
        QuickLookupController::instantiateChild(QuickLookupController::numbersAndDateIdentifier));
    EXPECT_NE(qobject_cast<NumbersAndDateController*>(numbers.get()), nullptr);
    std::unique_ptr<vl::Screen> wordbook(QuickLookupController::instantiateChild(QuickLookupController::wordbookIdentifier));
    EXPECT_NE(qobject_cast<WordbookController*>(wordbook.get()), nullptr);
}

}  // namespace
