/*
 * Drives the whole program through a learner's first lesson and then its first review. The fixture
 * points the settings and data folders at a temporary directory and installs its own content
 * brain, store, progress database and question-screen factory as the shared ones. It then opens
 * the main window through the scene delegate. Every delay runs through one manual scheduler on a
 * manual clock, so advancing the scheduler runs pending work, and moving the clock makes items
 * fall due without real time passing. Helpers find the tabs, the Today cards and the open session
 * in the widget tree, and answer questions by clicking through them.
 */
#include "../support/QtPrinters.h"
#include "QuestionClicks.h"
#include "JournalConsole.h"
#include "LessonCell.h"
#include "LessonViewController.h"
#include "MainStoryboard.h"
#include "RoomyDesktop.h"
#include "SceneDelegate.h"
#include "SettingsFixture.h"
#include "SplitViewController.h"
#include "Strings.h"
#include "TodayBigCardCell.h"
#include "TodayHomeViewController.h"
#include "VLTabBarController.h"

#include <DataStore.h>
#include <KanaBrain.h>
#include <ManualScheduler.h>
#include <MemoCell.h>
#include <MemoChoiceViewController.h>
#include <MemoControlViewController.h>
#include <MemoIntroViewController.h>
#include <MemoQuestionScreenFactory.h>
#include <MemoSummeryViewController.h>
#include <MemoWordImpressionWithoutSceneViewController.h>
#include <NavigationController.h>
#include <Resources.h>
#include <ReviewSchedule.h>
#include <ScopedScheduler.h>
#include <SpellViewController.h>
#include <SpellWithoutSceneViewController.h>
#include <SummeryFooterView.h>
#include <VLButton.h>
#include <VLDataManager.h>
#include <VLNavigationController.h>

#include <QLabel>
#include <QMainWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The program's question screens on the test's clock. The word page with a
// 3D scene is shown without its scene: the scene view has tests of its own
// and needs a GPU surface.
class ScreensOnClock : public MemoQuestionScreenFactory {
public:
    ScreensOnClock(vl::Clock& clock, vl::RandomSource& random) : m_clock(clock), m_random(random) {}

    // Maps each screen kind to its widget, all on the shared test clock. impressionWithoutScene
    // and wordImpression both get the scene-less word page. The choice screen and the scene-less
    // spell screen also take the seeded random source, so what they draw is the same on every run.
    MemoQuestionViewController* makeScreen(MemoQuestionScreenKind kind) override {
        switch (kind) {
        case MemoQuestionScreenKind::intro: return new MemoIntroViewController(m_clock);
        case MemoQuestionScreenKind::choice: return new MemoChoiceViewController(m_clock, m_random);
        case MemoQuestionScreenKind::impressionWithoutScene:
        case MemoQuestionScreenKind::wordImpression: return new MemoWordImpressionWithoutSceneViewController(m_clock);
        case MemoQuestionScreenKind::spell: return new SpellViewController(m_clock);
        case MemoQuestionScreenKind::spellWithoutScene: return new SpellWithoutSceneViewController(m_clock, m_random);
        }
        // Reached only for a value outside the listed kinds; the caller then gets no screen.
        return nullptr;
    }

private:
    vl::Clock& m_clock;
    vl::RandomSource& m_random;
};

// A learner's first hour with the whole program: fresh settings and progress
// store, the window as the program opens it on the desktop, and one clock
// for the store, the question screens and every delay.
class FirstHourTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The brain was already built from contentPath in the member list, so an empty path is
        // caught here, before any screen opens, rather than showing up later as missing lessons.
        ASSERT_FALSE(contentPath.isEmpty()) << "the content database is built with the program";
        // Redirecting both XDG folders into the temporary directory keeps the settings and data
        // the program writes out of the real home folders, and gives each test an empty start.
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath("data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
        // Installs the fixture's own objects as the shared instances. TearDown clears each one
        // again, so no later test sees pointers into this destroyed fixture.
        vl::Strings::setTableForTesting("en");
        KanaBrain::setSharedForTesting(&brain);
        DataStore::setSharedForTesting(&store);
        VLDataManager::setSharedForTesting(&progress);
        MemoQuestionScreenFactory::setStandardForTesting(&screens);

        // The storyboard's screen goes in first because the scene delegate decides on connect
        // whether to keep it or put the split view in its place; root() and tabs() expect the
        // split view.
        window.setCentralWidget(MainStoryboard::instantiateInitialViewController());
        // A desktop tablet idiom on system 12 on the roomy desktop. This gives the
        // sidebar-beside-tabs layout, and the window keeps the size set below.
        scene = std::make_unique<SceneDelegate>(console, onRoomyDesktop({SceneEnvironment::Idiom::pad, 12, true}));
        scene->setWindow(&window);
        scene->sceneWillConnect();
        window.resize(1366, 900);
        window.show();
        // One scheduler step lets the work that launch queued as delays run before the test looks
        // at the screens.
        scheduler.advance(1);
    }
    void TearDown() override {
        // The scene goes first, while the window and the shared objects it may still use exist.
        // The central widget is then taken out of the window and deleted explicitly.
        scene.reset();
        delete window.takeCentralWidget();
        MemoQuestionScreenFactory::setStandardForTesting(nullptr);
        VLDataManager::setSharedForTesting(nullptr);
        DataStore::setSharedForTesting(nullptr);
        KanaBrain::setSharedForTesting(nullptr);
        vl::Strings::setTableForTesting(QString());
    }

    vl::Screen* root() const { return qobject_cast<vl::Screen*>(window.centralWidget()); }
    // Null when the root is not a split view, as when the scene keeps the storyboard's screen.
    VLTabBarController* tabs() const {
        auto* split = qobject_cast<vl::SplitViewController*>(root());
        return split ? qobject_cast<VLTabBarController*>(split->viewController(vl::SplitViewController::Column::secondary))
                     : nullptr;
    }
    TodayHomeViewController* today() const { return window.findChild<TodayHomeViewController*>(); }
    // The cell at section 0 of the Today history collection. Null when no such cell exists, which
    // the test reads as that card being absent. Item 0 is the lesson card and item 1 the review
    // card.
    TodayBigCardCell* card(int item) const {
        return qobject_cast<TodayBigCardCell*>(today()->historyCollectionView()->cellForItem({0, item}));
    }
    // The lesson or review session sits in a navigation controller presented over the root, and
    // the session controller is its first screen. Null when nothing is presented, which the test
    // reads as the session being closed.
    MemoControlViewController* session() const {
        auto* holder = qobject_cast<vl::NavigationController*>(root()->presentedScreen());
        return holder && !holder->viewControllers().isEmpty()
                   ? qobject_cast<MemoControlViewController*>(holder->viewControllers().first())
                   : nullptr;
    }
    void showTab(int index) {
        tabs()->setSelectedIndex(index);
        scheduler.advance(1);
    }
    // Clicks the widget's centre, then steps the scheduler once so that anything the click queued
    // as a delay has run before the next check.
    void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        scheduler.advance(1);
    }

    // Answers the screen on top after `thinking` seconds, always rightly.
    // False when the top screen is not a question.
    bool answer(double thinking) {
        // The top screen is taken before the wait, so the thinking time is spent on that question.
        // The 2 seconds afterwards let the delayed step to the next screen run.
        vl::Screen* top = session()->questNavigationController()->topViewController();
        scheduler.advance(thinking);
        if (!clickThroughQuestion(top))
            return false;
        scheduler.advance(2);
        return true;
    }
    // Answers until the summary shows, then closes it; how many it answered.
    int answerRound(double thinking) {
        // The cap of 200 keeps a round that never reaches its summary from looping forever. The
        // loop also stops at the first screen that is not a question.
        int answered = 0;
        while (answered < 200 && answer(thinking))
            ++answered;
        auto* summary = qobject_cast<MemoSummeryViewController*>(session()->questNavigationController()->topViewController());
        EXPECT_NE(summary, nullptr) << "a round ends on its summary";
        if (summary) {
            QTest::mouseClick(summary->footer()->confirmButton(), Qt::LeftButton);
            scheduler.advance(2);
        }
        return answered;
    }
    // Keys each due record as row_section_category, with a missing row or section taken as empty:
    // row "a", no section and category 1 give "a__1". A failed fetch gives an empty set.
    QSet<QString> dueRows() const {
        QSet<QString> rows;
        for (const KanaStatus& record : VLDataManager::fetchDueKanaStatuses().value_or(QList<KanaStatus>()))
            rows.insert(record.kanaRow.value_or("") + "_" + record.kanaSection.value_or("") + "_" +
                        QString::number(record.questionCategory));
        return rows;
    }

    // These members are built in the order written: contentPath before brain, brain before store,
    // clock before progress and scheduler, and clock and random before screens. Reordering them
    // would hand an object a member that is not built yet.
    const QString contentPath = vl::Resources::path("kana_official", "db");
    QTemporaryDir folder;
    SettingsFixture settings;
    JournalConsole console;
    KanaBrain brain{contentPath};
    DataStore store{brain};
    // A fixed start time, so every due date computed from it is the same on every run.
    vl::ManualClock clock{QDateTime(QDate(2026, 4, 1), QTime(8, 0))};
    VLDataManager progress{folder.filePath("Kana.sqlite"), clock};
    vl::ManualScheduler scheduler{&clock};
    vl::ScopedScheduler scope{scheduler};
    // A fixed seed, so the screens that take it draw the same sequence on every run.
    vl::SeededRandom random{11};
    ScreensOnClock screens{clock, random};
    QMainWindow window;
    std::unique_ptr<SceneDelegate> scene;
};

TEST_F(FirstHourTest, FirstLessonFromTheTodayScreenThenItsReviewWhenDue) {
    ASSERT_NE(tabs(), nullptr);
    EXPECT_EQ(tabs()->selectedIndex(), 0) << "the program opens on the Today screen";
    ASSERT_NE(today(), nullptr);
    ASSERT_TRUE(today()->isVisible());
    ASSERT_NE(card(0), nullptr);
    EXPECT_EQ(card(0)->titleLabel()->text(), vl::Strings::text("title.begin_learning"));
    ASSERT_TRUE(card(0)->lesson());
    EXPECT_EQ(card(0)->lesson()->kana.romaji, "a");
    EXPECT_EQ(card(0)->lesson()->type, LangKind::hiragana);
    EXPECT_EQ(card(1), nullptr) << "nothing to review yet";

    // Item 0 is the begin-learning card for the first hiragana lesson, the one starting with "a".
    click(card(0));
    ASSERT_NE(session(), nullptr) << "the learning card opens the lesson";
    EXPECT_EQ(session()->mode(), MemoMode::learning);
    EXPECT_EQ(session()->lesson()->kana.romaji, "a");

    // The baseline round first, slowly; then the lesson, quicker than that.
    EXPECT_GT(answerRound(2.5), 3);
    ASSERT_NE(session(), nullptr) << "the lesson follows the baseline round in the same session";
    EXPECT_GT(answerRound(0.8), 6);
    // The extra time after the second summary closes lets the session's dismissal finish before
    // the check that it is gone.
    scheduler.advance(2);
    EXPECT_EQ(session(), nullptr) << "closing the summary closes the session";

    // The six kana in the first origin group. Each must now count as learned in hiragana only, and
    // each must have at least one training record in the kana category.
    const QList<KanaData> lessonKana = brain.natureDataByType().origin.first().sameGroupKanas();
    ASSERT_EQ(lessonKana.size(), 6);
    for (const KanaData& kana : lessonKana) {
        EXPECT_TRUE(kana.isHiraganaLearned()) << kana.romaji.toStdString();
        EXPECT_FALSE(kana.isKatakanaLearned()) << kana.romaji.toStdString();
        EXPECT_GE(VLDataManager::fetchTrainRecords(kana, QuestionCategory::kana).count, 1) << kana.romaji.toStdString();
    }

    ASSERT_NE(card(0), nullptr);
    ASSERT_TRUE(card(0)->lesson());
    EXPECT_EQ(card(0)->lesson()->kana.romaji, "ka") << "the Today card names the next lesson";
    EXPECT_EQ(card(0)->subTitleLabel()->text(), vl::Strings::format("title.group_index", {"2"}));
    EXPECT_EQ(card(1), nullptr) << "nothing due right after the lesson";

    // Tab 3 holds the lesson list. Cell 0 is the lesson just done, cell 1 the next one, and cell
    // 10 the same group in katakana.
    showTab(3);
    auto* lessons = window.findChild<LessonViewController*>();
    ASSERT_NE(lessons, nullptr);
    ASSERT_TRUE(lessons->isVisible());
    EXPECT_EQ(lessons->cell({0, 0})->progress(), 1.0f) << "the first lesson's ring is full";
    EXPECT_EQ(lessons->cell({0, 1})->progress(), 0.0f);
    EXPECT_EQ(lessons->cell({0, 10})->progress(), 0.0f) << "its katakana lesson is untouched";

    // Moving the clock one minute past the first review interval puts the lesson's items past
    // their first review time. Showing Today again then steps the scheduler before the cards are
    // read.
    clock.advance(ReviewSchedule::reviewIntervals.front() + 60);
    showTab(0);
    const QSet<QString> due = dueRows();
    ASSERT_FALSE(due.isEmpty());
    ASSERT_NE(card(1), nullptr) << "the review card appears once items fall due";
    // The review card's subtitle counts every due item, not only those one round will ask.
    EXPECT_EQ(card(1)->subTitleLabel()->text(), vl::Strings::format("title.review_count", {QString::number(due.size())}));

    click(card(1));
    ASSERT_NE(session(), nullptr);
    EXPECT_EQ(session()->mode(), MemoMode::review);
    ASSERT_TRUE(session()->kanaStatus());
    // Builds the same row_section_category keys as dueRows, so the two sets compare directly.
    QSet<QString> asked;
    for (const KanaStatus& record : *session()->kanaStatus())
        asked.insert(record.kanaRow.value_or("") + "_" + record.kanaSection.value_or("") + "_" +
                     QString::number(record.questionCategory));
    // A round asks at most reviewRoundSize items. If that size were 5, then 8 due items would give
    // 5 asked and 3 due items would give 3 asked.
    EXPECT_EQ(asked.size(), std::min<qsizetype>(due.size(), TodayHomeViewController::reviewRoundSize));
    // QSet::contains with a set checks for a subset, so every item asked must be among those due.
    EXPECT_TRUE(due.contains(asked)) << "the review holds due items only";
    EXPECT_FALSE(session()->questions().isEmpty());
}

}  // namespace
