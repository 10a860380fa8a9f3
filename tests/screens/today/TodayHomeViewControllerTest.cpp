/*
 * Drives the Today screen end to end inside its navigation stack. A fixture builds fresh settings,
 * the shipped kana content, a progress store, a manual clock and a manual scheduler, and installs
 * them as the shared services. Each test shows the screen, changes progress, content or resources,
 * and checks the cards, sections, headers, presented sessions, HUD texts, console lines, titles,
 * layout and Tab order. Time moves only through clock.advance and through the scheduler's advance
 * or runPending, which is how queued pushes, dismissals and HUD flashes finish. Shared services
 * are swapped in SetUp and restored in TearDown, and the navigation stack is deleted before they
 * are reset.
 */
#include "QtPrinters.h"
#include "RecordingConsole.h"
#include "TodayBigCardCell.h"
#include "TodayHomeViewController.h"
#include "TrainningCollectionViewCell.h"
#include "VLSmallCalenderHintView.h"
#include "VLTodayHeaderView.h"
#include "VLTodaySmallHeaderView.h"

#include <AppIntroCell.h>
#include <Appearance.h>
#include <HistoryCell.h>
#include <HistoryCollectionController.h>
#include <SettingsViewController.h>
#include <VLWebViewController.h>
#include <DataStore.h>
#include <DetailsLink.h>
#include <Hud.h>
#include <KanaBrain.h>
#include <ManualScheduler.h>
#include <MemoControlViewController.h>
#include <NavigationBar.h>
#include <PickKanasViewController.h>
#include <ProgressSchema.h>
#include <PresentationFrame.h>
#include <RecordingSystemHandOff.h>
#include <Resources.h>
#include <ScopedScheduler.h>
#include <SettingsSuite.h>
#include <StoreConnection.h>
#include <Strings.h>
#include <SystemColors.h>
#include <UserDefaults.h>
#include <VLDataManager.h>
#include <VLNavigationController.h>

#include <QApplication>
#include <QFile>
#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QMainWindow>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using vl::IndexPath;

// The Today screen in its navigation stack over the content database the
// program ships, with fresh settings and progress store on the test's clock.
class TodayHomeViewControllerTest : public ::testing::Test {
protected:
    // Points every shared service at this fixture's members. Members are built in declaration
    // order before SetUp runs and destroyed after TearDown has reset the pointers.
    void SetUp() override {
        // Fails early if the content database cannot be found, since every test reads its kana and
        // history.
        ASSERT_FALSE(contentPath.isEmpty()) << "the content database is built with the program";
        vl::Strings::setTableForTesting("en");
        vl::SettingsSuite::setStandardForTesting(&standard);
        KanaBrain::setSharedForTesting(&brain);
        DataStore::setSharedForTesting(&store);
        VLDataManager::setSharedForTesting(&progress);
    }
    void TearDown() override {
        // Deleting the stack first takes the screen down while the shared services it reads are
        // still installed. The QPointer is null if a test already deleted the stack or its window
        // did, so this delete is then a no-op.
        delete navigation;
        vl::Appearance::setDarkForTesting(std::nullopt);
        VLDataManager::setSharedForTesting(nullptr);
        DataStore::setSharedForTesting(nullptr);
        KanaBrain::setSharedForTesting(nullptr);
        vl::SettingsSuite::setStandardForTesting(nullptr);
        vl::Strings::setTableForTesting(QString());
    }

    void show() {
        window.resize(1000, 900);
        // The screen takes the seeded random, the clock and the recording console, so shuffles,
        // dates and printed lines are repeatable and can be checked.
        screen = new TodayHomeViewController(random, clock, console);
        navigation = new VLNavigationController(screen, &window);
        navigation->resize(window.size());
        window.show();
        // A stack made again in a window already on screen shows by itself only when asked.
        navigation->show();
        // Runs what showing queued on the scheduler, so the first appearance, with its console
        // line and card load, has finished when show returns.
        scheduler.runPending();
    }
    // The screen goes away and comes back, as when a session over it closes.
    void reappear() {
        // Hiding and showing the stack makes the screen appear again. That is when it reloads
        // progress, as the cards test checks.
        navigation->hide();
        navigation->show();
    }
    vl::CollectionView& view() { return *screen->historyCollectionView(); }
    template <typename Cell>
    Cell* cell(IndexPath indexPath) {
        // Null when no cell is laid out at that path or the cell is of another class.
        return qobject_cast<Cell*>(view().cellForItem(indexPath));
    }
    MemoControlViewController* presentedSession() {
        // A session is presented wrapped in its own navigation controller, and the session is that
        // controller's first screen. Anything else gives null.
        auto* holder = qobject_cast<vl::NavigationController*>(navigation->presentedScreen());
        return holder && !holder->viewControllers().isEmpty()
                   ? qobject_cast<MemoControlViewController*>(holder->viewControllers().first())
                   : nullptr;
    }
    // One kana answer each for `count` basic kana from `first`, due a day later.
    void makeDue(int count, int first = 0) {
        // Records one right answer per kana, then moves the clock a day so each item is due. mid
        // clamps at the list's end, so asking past it records fewer. Example: makeDue(9, 1)
        // records kana 1 to 9.
        for (const KanaData& kana : brain.natureDataByType().origin.mid(first, count))
            ASSERT_TRUE(progress.record(TrainingItem{kana.row, kana.section, 0, std::nullopt, 0, 1, 2},
                                        AnswerStatus::right, 1.0, 2.0));
        clock.advance(24 * 3600);
    }
    static QSet<QString> rowsOf(const QList<KanaStatus>& records) {
        QSet<QString> rows;
        for (const KanaStatus& record : records)
            rows.insert(record.kanaRow.value_or("") + "_" + record.kanaSection.value_or(""));
        return rows;
    }
    void learnEverything() {
        for (const KanaData& kana : brain.allKanaData()) {
            // Marks every kana learned in both scripts, so the learning card has no lesson left to
            // offer.
            kana.setHiraganaLearned(true);
            kana.setKatakanaLearned(true);
        }
    }

    // Declaration order is the construction order the later members rely on: folder before the
    // files in it, brain before store, clock before progress and scheduler.
    const QString contentPath = vl::Resources::path("kana_official", "db");
    QTemporaryDir folder;
    vl::SettingsSuite standard{folder.filePath("standard.json")};
    KanaBrain brain{contentPath};
    DataStore store{brain};
    vl::ManualClock clock;
    VLDataManager progress{folder.filePath("Kana.sqlite"), clock};
    vl::ManualScheduler scheduler{&clock};
    vl::ScopedScheduler scope{scheduler};
    vl::SeededRandom random{7};
    RecordingConsole console;
    QWidget window;
    TodayHomeViewController* screen = nullptr;
    // Gone with the window that holds it, whichever that is.
    QPointer<VLNavigationController> navigation;
};

// What a screen reader reads after a control's name.
QString spokenDescription(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

TEST_F(TodayHomeViewControllerTest, ANewLearnerSeesTheFirstLessonUnderTheTodayHeaderAndTheDateBadge) {
    show();
    EXPECT_EQ(navigation->navigationBar()->displayedTitle(), "Today");
    EXPECT_TRUE(navigation->navigationBar()->prefersLargeTitles());
    EXPECT_EQ(navigation->navigationBar()->largeTitleFont().pixelSize(), 40);
    ASSERT_NE(screen->calenderHintView(), nullptr);
    EXPECT_TRUE(screen->calenderHintView()->isVisible());
    EXPECT_EQ(screen->calenderHintView()->shownDate(), clock.now().date());
    EXPECT_TRUE(console.printed.contains("Today view will appear"));

    ASSERT_EQ(view().numberOfSections(), TodayHomeViewController::sectionCount);
    EXPECT_EQ(view().numberOfItems(TodayHomeViewController::cards), 1) << "nothing due: no review card";
    EXPECT_NE(qobject_cast<VLTodayHeaderView*>(view().headerForSection(0)), nullptr);
    auto* card = cell<TodayBigCardCell>({0, 0});
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel()->text(), vl::Strings::text("title.begin_learning"));
    ASSERT_TRUE(card->lesson());
    EXPECT_EQ(card->lesson()->kana.romaji, "a");
    EXPECT_EQ(card->lesson()->type, LangKind::hiragana);
    EXPECT_EQ(view().frameForItem({0, 0}).height(), TodayBigCardCell::preferredHeight);
    // Keyboard focus starts on the learning card.
    EXPECT_EQ(view().focusedIndexPath(), (IndexPath{0, 0}));
}

TEST_F(TodayHomeViewControllerTest, AboutRowsNameTheOtherAppSettingsAndFeedback) {
    show();
    const int about = TodayHomeViewController::about;
    ASSERT_EQ(view().numberOfItems(about), 3);
    auto* header = qobject_cast<VLTodaySmallHeaderView*>(view().headerForSection(about));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), "About");
    // The About header has no details link to show.
    EXPECT_FALSE(header->detailsContainer()->isVisibleTo(header));
    const QStringList titles{"title.tovask", "title.settings", "title.feedback"};
    for (int item = 0; item < 3; ++item) {
        auto* row = cell<AppIntroCell>({about, item});
        ASSERT_NE(row, nullptr) << item;
        EXPECT_EQ(row->titleLabel()->text(), vl::Strings::text(titles[item]));
        EXPECT_EQ(view().frameForItem({about, item}).height(), AppIntroCell::preferredHeight);
    }
}

TEST_F(TodayHomeViewControllerTest, TheCardsFollowProgressEachTimeTheScreenAppears) {
    show();
    // Learns two kana directly and makes one item due. After the screen reappears, the learning
    // card should say continue and a review card should be added at item 1.
    for (const KanaData& kana : brain.natureDataByType().origin.mid(0, 2))
        kana.setHiraganaLearned(true);
    makeDue(1);
    reappear();
    EXPECT_EQ(cell<TodayBigCardCell>({0, 0})->titleLabel()->text(), vl::Strings::text("title.continue_learning"));
    ASSERT_EQ(view().numberOfItems(0), 2) << "one due item brings the review card";
    EXPECT_EQ(cell<TodayBigCardCell>({0, 1})->subTitleLabel()->text(), vl::Strings::format("title.review_count", {"1"}));
}

TEST_F(TodayHomeViewControllerTest, TheLearningCardOpensItsLessonAndSaysSoOnceEveryLessonIsDone) {
    show();
    view().selectItem({0, 0});
    MemoControlViewController* session = presentedSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->mode(), MemoMode::learning);
    ASSERT_TRUE(session->lesson());
    EXPECT_EQ(session->lesson()->kana.romaji, "a");
    // A dismissal without animation still completes on the scheduler. One tick lets the next
    // presentation start from a clean stack.
    navigation->dismiss(false);
    scheduler.advance(1);

    learnEverything();
    reappear();
    EXPECT_EQ(cell<TodayBigCardCell>({0, 0})->titleLabel()->text(), vl::Strings::text("hint.completed"));
    view().selectItem({0, 0});
    // With every kana learned the card has no lesson, so selecting it presents nothing and the HUD
    // shows the course-update text.
    EXPECT_EQ(presentedSession(), nullptr);
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("text.lookforward_course_update"));
}

// The review round takes every due item up to ten, in a shuffled order, and
// ten of them beyond that.
TEST_F(TodayHomeViewControllerTest, AReviewAsksAboutAtMostTenOfTheDueItems) {
    struct Case {
        int due;
        QString title;
        int asked;
    };
    // 1, 10 and 11 due items cover below, at and past the cap of ten. At 11 the title switches to
    // the indexed form, and ten items are still asked.
    const Case cases[] = {
        {1, vl::Strings::format("title.review_round", {"1"}), 1},
        {10, vl::Strings::format("title.review_round", {"10"}), 10},
        {11, vl::Strings::format("title.review_round_with_index", {"11"}), 10},
    };
    show();
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.due);
        // Adds only the items the previous case lacks. After the first case, the 10 case records 9
        // more starting at index 1, so the store holds exactly c.due.
        makeDue(c.due - made, made);
        made = c.due;
        // Read before the screen reappears, so this is the pool the session draws from.
        const QSet<QString> due = rowsOf(*VLDataManager::fetchDueKanaStatuses());
        ASSERT_EQ(due.size(), c.due);
        reappear();
        ASSERT_EQ(view().numberOfItems(0), 2);
        view().selectItem({0, 1});
        MemoControlViewController* session = presentedSession();
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(session->mode(), MemoMode::review);
        EXPECT_EQ(session->title(), c.title);
        ASSERT_TRUE(session->kanaStatus());
        EXPECT_EQ(session->kanaStatus()->size(), c.asked);
        const QSet<QString> asked = rowsOf(*session->kanaStatus());
        EXPECT_EQ(asked.size(), c.asked) << "no item twice";
        // Every asked item must be one of the due ones; together with the size checks, this rules
        // out repeats.
        EXPECT_TRUE(due.contains(asked));
        navigation->dismiss(false);
        scheduler.advance(1);
    }
}

TEST_F(TodayHomeViewControllerTest, NothingDueIsToldAndAnUnreadableStoreIsNotMistakenForIt) {
    show();
    // With nothing due, showReview presents nothing and flashes the HUD.
    screen->showReview();
    EXPECT_EQ(presentedSession(), nullptr);
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("text.review_done"));
    EXPECT_FALSE(console.printed.contains("Review finished."));
    // The finished line is printed only once the flash ends, after the scheduler is advanced by 2.
    scheduler.advance(2);
    EXPECT_TRUE(console.printed.contains("Review finished.")) << "once the flash ends";

    const QString newerPath = folder.filePath("newer.sqlite");
    {
        StoreConnection newer;
        ASSERT_TRUE(newer.open(newerPath));
        // Stamps a schema version one past what the program knows, so opening this file as
        // progress fails instead of reading as empty.
        ASSERT_TRUE(newer.exec(QStringLiteral("PRAGMA user_version = %1").arg(ProgressSchema::currentVersion() + 1)));
    }
    VLDataManager unreadable{newerPath, clock};
    // Swapped in only for this call. The fixture's store goes back right after, so the later steps
    // and TearDown see it.
    VLDataManager::setSharedForTesting(&unreadable);
    screen->showReview();
    VLDataManager::setSharedForTesting(&progress);
    EXPECT_EQ(presentedSession(), nullptr);
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("hud.review_unavailable"));
    // The console line starts with a fixed prefix followed by the reason. On failure, the whole
    // log is printed.
    EXPECT_TRUE(console.printed.last().startsWith("Review unavailable: ")) << console.printed.join("\n").toStdString();
}

TEST_F(TodayHomeViewControllerTest, SpellingWaitsForLearnedWordsNumbersAndDatesOpenAtOncePracticePicksKanaFirst) {
    show();
    auto* strip = cell<TrainningCollectionViewCell>({TodayHomeViewController::training, 0});
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(view().frameForItem({TodayHomeViewController::training, 0}).height(),
              TrainningCollectionViewCell::preferredHeight);
    ASSERT_TRUE(strip->callback);
    // Spelling with nothing learned is refused with a HUD message and no session. Advancing clears
    // the flash before the next step.
    strip->callback(MemoMode::spell);
    EXPECT_EQ(presentedSession(), nullptr);
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("hud.please_learn_some_kanas_first"));
    scheduler.advance(2);

    // Numbers and dates open at once, each inside its own navigation controller.
    for (MemoMode mode : {MemoMode::number, MemoMode::calender}) {
        strip->callback(mode);
        MemoControlViewController* session = presentedSession();
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(session->mode(), mode);
        EXPECT_NE(qobject_cast<VLNavigationController*>(navigation->presentedScreen()), nullptr);
        navigation->dismiss(false);
        scheduler.advance(1);
    }

    // Selecting the strip's item through the outer view presents nothing; only the strip's
    // callback opens drills.
    view().selectItem({TodayHomeViewController::training, 0});
    EXPECT_EQ(navigation->presentedScreen(), nullptr) << "the strip's own taps open drills, not the section";
    // Practice opens a kana picker first instead of a session.
    strip->callback(MemoMode::practice);
    auto* holder = qobject_cast<vl::NavigationController*>(navigation->presentedScreen());
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(qobject_cast<PickKanasViewController*>(holder->topViewController()), nullptr)
        << "free practice starts by picking kana";
}

// The content keeps a handful of history articles; the section shows up to
// three of them, and never reaches past the list when there are fewer.
TEST_F(TodayHomeViewControllerTest, TheHistorySectionShowsUpToThreeArticlesWhateverTheContentHolds) {
    const struct {
        int kept;
        int rows;
    } cases[] = {{0, 0}, {2, 2}, {1000, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        QTemporaryDir copy;
        const QString path = copy.filePath("kana_official.db");
        // Works on a writable copy in a temporary folder, so the delete never touches the shipped
        // file.
        ASSERT_TRUE(QFile::copy(contentPath, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        {
            StoreConnection content;
            ASSERT_TRUE(content.open(path));
            // Keeps the lowest ids up to the limit. A limit above the row count keeps them all.
            ASSERT_TRUE(content.exec(QStringLiteral("DELETE FROM history WHERE id NOT IN "
                                                    "(SELECT id FROM history ORDER BY id LIMIT %1)")
                                         .arg(c.kept)));
        }
        // A brain over the trimmed copy replaces the shared one before show, so the new screen
        // reads the trimmed history.
        KanaBrain fewer{path};
        KanaBrain::setSharedForTesting(&fewer);
        show();
        const int history = TodayHomeViewController::history;
        ASSERT_EQ(view().numberOfItems(history), c.rows);
        EXPECT_EQ(view().headerForSection(history) != nullptr, c.rows > 0);
        for (int item = 0; item < c.rows; ++item) {
            auto* row = cell<HistoryCell>({history, item});
            ASSERT_NE(row, nullptr);
            // Rows follow the screen's own history list in order.
            EXPECT_EQ(row->history()->historyId, screen->histories()->at(item).historyId);
        }
        // Deleting the stack takes down this case's screen before fewer goes out of scope. The
        // fixture's brain is then restored for the next case.
        delete navigation;
        navigation = nullptr;
        KanaBrain::setSharedForTesting(&brain);
    }
}

TEST_F(TodayHomeViewControllerTest, HistoryAndSettingsOpenOnTheScreensOwnStack) {
    show();
    auto* header = qobject_cast<VLTodaySmallHeaderView*>(view().headerForSection(TodayHomeViewController::history));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), vl::Strings::text("title.origin"));
    EXPECT_TRUE(header->detailsContainer()->isVisibleTo(header));
    // The header's link pushes the article list on Today's own stack. The push completes after one
    // scheduler tick.
    header->moveToCollection();
    scheduler.advance(1);
    EXPECT_NE(qobject_cast<HistoryCollectionController*>(navigation->topViewController()), nullptr);
    navigation->popViewController(false);
    scheduler.advance(1);

    // Item 1 checks that the reader gets the second article of the screen's list and that
    // article's localized name as its title.
    view().selectItem({TodayHomeViewController::history, 1});
    scheduler.advance(1);
    auto* reader = qobject_cast<VLWebViewController*>(navigation->topViewController());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->history()->historyId, screen->histories()->at(1).historyId);
    EXPECT_EQ(reader->title(), screen->histories()->at(1).localizedName());
    navigation->popViewController(false);
    scheduler.advance(1);

    // About item 1 is settings, pushed on the same stack.
    view().selectItem({TodayHomeViewController::about, 1});
    scheduler.advance(1);
    EXPECT_NE(qobject_cast<SettingsViewController*>(navigation->topViewController()), nullptr);
}

// Each screen of the Today stack shows its title as it asks: Today and the
// settings large, the article list and an article in the bar only (an
// article starts with its own heading), whichever way they are reached.
TEST_F(TodayHomeViewControllerTest, TitlesShowLargeOnlyOnTheScreensThatAskForIt) {
    show();
    vl::NavigationBar& bar = *navigation->navigationBar();
    const auto top = [this] { return navigation->topViewController(); };
    // Pops back to Today and ticks the scheduler, so each case starts from the root.
    const auto back = [this] {
        navigation->popToRootViewController(false);
        scheduler.advance(1);
    };
    struct Case {
        const char* way;
        std::function<void()> open;
        const char* screenClass;
        bool large;
    };
    const Case cases[] = {
        {"Today itself", [] {}, "TodayHomeViewController", true},
        {"All articles",
         [&] {
             qobject_cast<VLTodaySmallHeaderView*>(view().headerForSection(TodayHomeViewController::history))
                 ->moveToCollection();
         },
         "HistoryCollectionController", false},
        {"an article from the list",
         [&] {
             // Reaching an article through the list takes two pushes. The scheduler ticks between
             // them so the list is on top before its view is used.
             qobject_cast<VLTodaySmallHeaderView*>(view().headerForSection(TodayHomeViewController::history))
                 ->moveToCollection();
             scheduler.advance(1);
             qobject_cast<HistoryCollectionController*>(top())->collectionView()->selectItem({0, 0});
         },
         "VLWebViewController", false},
        {"an article from Today", [&] { view().selectItem({TodayHomeViewController::history, 0}); },
         "VLWebViewController", false},
        {"settings", [&] { view().selectItem({TodayHomeViewController::about, 1}); }, "SettingsViewController", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        c.open();
        scheduler.advance(1);
        // ASSERT stops the case if the wrong screen is on top, since the bar checks would then say
        // nothing.
        ASSERT_STREQ(top()->metaObject()->className(), c.screenClass);
        EXPECT_EQ(bar.displaysLargeTitle(), c.large);
        // The bar must show the top screen's own title, whether large or not.
        EXPECT_EQ(bar.displayedTitle(), top()->title());
        EXPECT_FALSE(top()->title().isEmpty());
        back();
    }
}

// The other app's and the feedback rows open through the desktop once
// Contact.json gives them an address, as the settings screen's contact rows
// do; without one, on either screen, they are greyed, say why, and a click,
// Enter or Space opens nothing.
TEST_F(TodayHomeViewControllerTest, RowsWithoutAnAddressAreGreyedSayWhyAndOpenNothing) {
    // set gives every address; unset blanks the addresses but keeps the titles, so only a missing
    // address greys a row.
    const QByteArray set = R"({"feedbackMail": "help@example.org", "weiboTitle": "@kana",
        "weiboPage": "https://weibo.com/kana", "twitterTitle": "@kanaapp", "twitterPage": "https://x.com/kanaapp",
        "promotedAppPage": "https://example.org/app", "logoCredit": "text.logo_credit"})";
    const QByteArray unset = R"({"feedbackMail": "", "weiboTitle": "@kana", "weiboPage": "",
        "twitterTitle": "@kanaapp", "twitterPage": "", "promotedAppPage": "", "logoCredit": "text.logo_credit"})";
    const QString why = vl::Strings::text("hint.no_address");
    // Saved here and restored at the end, so the override does not reach other tests.
    const QByteArray previous = qgetenv("VELMORANTH_RESOURCES");
    for (const QByteArray& json : {set, unset}) {
        const bool hasAddresses = json == set;
        SCOPED_TRACE(hasAddresses ? "addresses set" : "no addresses");
        QTemporaryDir resources;
        QFile file(resources.filePath("Contact.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        file.close();
        // Points resource lookup at the temporary folder before show, so the new screen reads this
        // Contact.json.
        qputenv("VELMORANTH_RESOURCES", resources.path().toUtf8());
        RecordingSystemHandOff handOff;
        show();

        const int about = TodayHomeViewController::about;
        // Indexed by About item: 0 is the other app's page, 1 is settings and opens no link, and 2
        // is the feedback mail as a mailto link.
        const QString opens[] = {"https://example.org/app", {}, "mailto:help@example.org"};
        for (int item : {0, 2}) {
            SCOPED_TRACE(item);
            auto* row = cell<AppIntroCell>({about, item});
            EXPECT_EQ(row->isEnabled(), hasAddresses);
            EXPECT_EQ(row->toolTip(), hasAddresses ? QString() : why);
            EXPECT_EQ(spokenDescription(row), hasAddresses ? row->descLabel()->text() : why);
            // Clears earlier opens so each row's count stands alone.
            handOff.opened.clear();
            view().scrollToItem({about, item});
            QTest::mouseClick(row, Qt::LeftButton);
            view().setFocusedIndexPath(IndexPath{about, item});
            // A click and an Enter on the focused item each try to open the row. With addresses
            // both reach the hand-off, giving 2; without addresses, none do.
            QTest::keyClick(&view(), Qt::Key_Return);
            scheduler.runPending();
            ASSERT_EQ(handOff.opened.size(), hasAddresses ? 2 : 0);
            if (hasAddresses) {
                // Only the start is compared, so anything the row appends to the link still
                // passes.
                EXPECT_TRUE(handOff.opened.first().toString().startsWith(opens[item]));
            }
        }
        EXPECT_TRUE(cell<AppIntroCell>({about, 1})->isEnabled()) << "settings always opens";

        view().selectItem({about, 1});
        scheduler.advance(1);
        auto* settings = qobject_cast<SettingsViewController*>(navigation->topViewController());
        ASSERT_NE(settings, nullptr);
        vl::CollectionView& rows = *settings->collectionView();
        // Finds the contact section by its tag instead of a fixed index; if several matched, the
        // last would win.
        int contact = -1;
        for (int section = 0; section < settings->currentSnapshot()->size(); ++section)
            if (settings->currentSnapshot()->at(section).section == SettingsSection::contact)
                contact = section;
        ASSERT_GE(contact, 0);
        for (int item = 0; item < 3; ++item) {
            SCOPED_TRACE(item);
            QWidget* row = rows.cellForItem({contact, item});
            EXPECT_EQ(row->isEnabled(), hasAddresses);
            EXPECT_EQ(row->toolTip(), hasAddresses ? QString() : why);
            // Enabled settings rows carry no description, unlike the About rows, which use their
            // description label.
            EXPECT_EQ(spokenDescription(row), hasAddresses ? QString() : why);
            handOff.opened.clear();
            rows.scrollToItem({contact, item});
            QTest::mouseClick(row, Qt::LeftButton);
            scheduler.runPending();
            // Only a click is tried here, so an enabled row opens once.
            EXPECT_EQ(handOff.opened.size(), hasAddresses ? 1 : 0);
        }
        // Deleting the stack drops this run's screen, so the next JSON is read by a fresh one.
        delete navigation;
        navigation = nullptr;
    }
    // qputenv with the saved value restores it. If the variable was unset before, it is left set
    // but empty.
    qputenv("VELMORANTH_RESOURCES", previous);
}

// Every session opened from Today covers the window's whole content area,
// from just under the menu bar: its own header at the top, nothing of Today
// or of an empty bar above it, in the light and the dark.
TEST_F(TodayHomeViewControllerTest, ASessionCoversTheWholeContentAreaUnderTheMenuBar) {
    // One due item is made before the loop, so a review card exists at item 1 for the review way.
    makeDue(1);
    for (bool dark : {false, true}) {
        vl::Appearance::setDarkForTesting(dark);
        QMainWindow main;
        main.menuBar()->addMenu("File");
        // Built afresh for each appearance. The fixture's window is not used here; a QMainWindow
        // with a menu bar is.
        screen = new TodayHomeViewController(random, clock, console);
        navigation = new VLNavigationController(screen);
        // As the central widget, the stack sits under the menu bar, so the content area starts
        // below the bar.
        main.setCentralWidget(navigation);
        main.resize(1000, 700);
        main.show();
        scheduler.runPending();
        const QRect content = vl::PresentationFrame::contentArea(&main);
        // A top of 0 would mean there is no menu bar to stay under, and the coverage check would
        // prove nothing.
        ASSERT_GT(content.top(), 0) << "the menu bar takes the top";
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"lesson", [&] { view().selectItem({0, 0}); }},
            {"review", [&] { view().selectItem({0, 1}); }},
            {"numbers", [&] { screen->startTraining(MemoMode::number); }},
        };
        for (const auto& [way, open] : ways) {
            SCOPED_TRACE(std::string(way) + (dark ? " dark" : " light"));
            open();
            scheduler.advance(1);
            MemoControlViewController* session = presentedSession();
            ASSERT_NE(session, nullptr);
            EXPECT_EQ(navigation->presentedScreen()->geometry(), content);
            // The session's own top-left corner, mapped into the main window, must land on the
            // area's corner, so no empty bar sits above it.
            EXPECT_EQ(QRect(session->mapTo(&main, QPoint(0, 0)), session->size()), content);
            const QImage shot = main.grab().toImage();
            ASSERT_FALSE(shot.isNull());
            const QColor beneath = vl::SystemColors::systemBackground();
            for (int y : {content.top(), content.top() + 30}) {
                for (int x : {10, content.width() / 2, content.width() - 10}) {
                    // grab may be scaled by the device pixel ratio, so logical points are scaled
                    // to image pixels. Each sample must differ from the plain system background,
                    // which would show if the session left part of the area bare.
                    EXPECT_NE(shot.pixelColor(x * shot.width() / main.width(), y * shot.height() / main.height()),
                              beneath)
                        << x << "," << y;
                }
            }
            // Dismisses and ticks so the next way presents on a clean stack.
            navigation->dismiss(false);
            scheduler.advance(1);
        }
    }
}

// Tab goes in reading order, and Shift+Tab back: the learning card, the
// review card, the drills, "All", the articles, the about rows; past the
// last, round to the first.
TEST_F(TodayHomeViewControllerTest, TabFollowsTheReadingOrder) {
    makeDue(1);
    show();
    // Tab moves focus only in an active window, so the test waits for activation before pressing
    // keys.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* strip = cell<TrainningCollectionViewCell>({TodayHomeViewController::training, 0});
    auto* header = qobject_cast<VLTodaySmallHeaderView*>(view().headerForSection(TodayHomeViewController::history));
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(header, nullptr);
    struct Stop {
        const char* name;
        QWidget* control;
        std::optional<IndexPath> item;
    };
    // The outer collection view holds focus for the card, article and about stops, and the focused
    // index path tells them apart. The last stop checks the wrap back to the start.
    const QList<Stop> order{{"learning card", &view(), IndexPath{0, 0}},
                            {"review card", &view(), IndexPath{0, 1}},
                            {"drills", strip->collectionView(), std::nullopt},
                            {"All", header->detailsContainer(), std::nullopt},
                            {"articles", &view(), IndexPath{2, 0}},
                            {"about rows", &view(), IndexPath{3, 0}},
                            {"learning card again", &view(), IndexPath{0, 0}}};
    const auto expectAt = [this](const Stop& stop) {
        SCOPED_TRACE(stop.name);
        EXPECT_EQ(QApplication::focusWidget(), stop.control);
        if (stop.item) {
            EXPECT_EQ(view().focusedIndexPath(), stop.item);
        }
    };
    expectAt(order.first());
    // Tabs forward from the first stop through the wrap.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        expectAt(order[i]);
    }
    // From the wrapped first stop, Shift+Tab goes back to the about rows, then to each earlier
    // stop down to the review card.
    for (qsizetype i = order.size() - 2; i >= 1; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        expectAt(order[i]);
    }
}

}  // namespace

