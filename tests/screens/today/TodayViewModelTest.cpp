/*
 * Tests the today screen's view model against a real store in a temporary folder, a fresh settings
 * file for each learner and the English string table. SetUp installs the settings, the store and
 * the strings as the shared test instances, and TearDown clears all three. Each case marks kana
 * learned through the KanaData setters, writes due review items straight into the store with
 * ProgressRecords, then calls loadCards. It then checks the learning card at index 0, the review
 * card at index 1, or findCurrentLesson.
 */
#include "TodayViewModel.h"

#include <KanaBrain.h>
#include <ProgressRecords.h>
#include <QtPrinters.h>
#include <SettingsSuite.h>
#include <Strings.h>
#include <VLDataManager.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The hint title the completed course shows, built from a single UCS-4 code point.
const QString partyPopper = QString::fromUcs4(U"\U0001F389");

// The shipped course: the learned flags in a fresh settings file, an empty
// progress store, English texts.
class TodayViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshSettings();
        VLDataManager::setSharedForTesting(&store);
        vl::Strings::setTableForTesting("en");
    }
    // Clears every shared instance SetUp installed, because the store, the settings and the
    // fixture's folder are destroyed with the fixture and nothing may keep pointing at them.
    void TearDown() override {
        vl::Strings::setTableForTesting({});
        VLDataManager::setSharedForTesting(nullptr);
        vl::SettingsSuite::setStandardForTesting(nullptr);
    }

    // A learner who has learned nothing yet.
    void freshSettings() {
        // The pre-increment gives each call its own file, standard-1.json then standard-2.json and
        // so on, so every call starts a learner with nothing learned; the unique_ptr assignment
        // destroys the previous suite.
        settings = std::make_unique<vl::SettingsSuite>(folder.filePath(QString("standard-%1.json").arg(++learners)));
        vl::SettingsSuite::setStandardForTesting(settings.get());
    }

    static const KanaDataByType& kanas() { return KanaBrain::shared().natureDataByType(); }

    // Marks each kana the predicate accepts as learned in one script; any script other than
    // hiragana sets the katakana flag.
    static void learn(const QList<KanaData>& list, LangKind script, const std::function<bool(const KanaData&)>& which) {
        for (const KanaData& kana : list) {
            if (which(kana))
                script == LangKind::hiragana ? kana.setHiraganaLearned(true) : kana.setKatakanaLearned(true);
        }
    }
    static void learnAll(const QList<KanaData>& list, LangKind script) {
        learn(list, script, [](const KanaData&) { return true; });
    }

    // Each status was created three days ago and is next due yesterday by the fixture's manual
    // clock, so all of them are due now; the sections s0, s1, … keep the records distinct. An
    // ASSERT here leaves only this helper, not the test.
    void addDueStatuses(int count) {
        ProgressRecords records(*store.managedContext());
        for (int i = 0; i < count; ++i) {
            KanaStatus status;
            status.createdAt = clock.now().addDays(-3);
            status.kanaRow = "a";
            status.kanaSection = QString("s%1").arg(i);
            status.cycle = 1;
            status.nextLearningDate = clock.now().addDays(-1);
            ASSERT_TRUE(records.save(status));
        }
    }

    // Declaration order matters: the folder is made before the settings and the store whose paths
    // lie in it, and the clock before the store that takes it; members are destroyed in reverse.
    QTemporaryDir folder;
    int learners = 0;
    std::unique_ptr<vl::SettingsSuite> settings;
    vl::ManualClock clock{QDateTime::currentDateTime()};
    VLDataManager store{folder.filePath("Kana.sqlite"), clock};
    TodayViewModel viewModel;
};

// One table row: a label for failure messages, the learning to set up, the expected hint kana, the
// lesson index, the title string key and the subtitle.
struct LessonCase {
    const char* learner;
    std::function<void()> progress;
    const char* hint;
    int index;
    const char* titleKey;
    const char* subtitle;
};

TEST_F(TodayViewModelTest, LearningCardNamesTheFirstLessonNotYetLearned) {
    auto basicInBothScripts = [] {
        learnAll(kanas().origin, LangKind::hiragana);
        learnAll(kanas().origin, LangKind::katakana);
    };
    // Example: with all basic hiragana learned, the ten basic lessons are done, so the current
    // lesson is 11 and its hint is the first katakana; learning both scripts moves on to the
    // voiced table, which restarts at Lesson 1.
    const LessonCase cases[] = {
        {"new learner", [] {}, "あ", 1, "title.begin_learning", "Lesson 1"},
        {"two vowels learned", [] { learn(kanas().origin, LangKind::hiragana, [](const KanaData& k) {
             return k.romaji == "a" || k.romaji == "i"; }); },
         "あ", 1, "title.continue_learning", "Lesson 1"},
        {"vowels learned only in katakana", [] { learn(kanas().origin, LangKind::katakana, [](const KanaData& k) {
             return k.section == "origin"; }); },
         "あ", 1, "title.begin_learning", "Lesson 1"},
        // Ten rows in the basic table (the syllabic n learned with the vowels):
        // katakana comes after ten lessons.
        {"every basic hiragana", [] { learnAll(kanas().origin, LangKind::hiragana); }, "ア", 11,
         "title.begin_learning", "Lesson 11"},
        {"every basic kana in both scripts", basicInBothScripts, "が", 1, "title.begin_learning", "Lesson 1"},
        {"basic kana and voiced hiragana", [&] { basicInBothScripts(); learnAll(kanas().diacritic, LangKind::hiragana); },
         "ガ", 6, "title.begin_learning", "Lesson 6"},
    };
    for (const LessonCase& c : cases) {
        // Each case needs its own learner; otherwise the flags learned in the previous case would
        // carry over.
        freshSettings();
        c.progress();
        viewModel.loadCards();
        ASSERT_TRUE(viewModel.cardData()) << c.learner;
        const CardData& card = viewModel.cardData()->at(0);
        EXPECT_EQ(card.cardType, CardType::learning) << c.learner;
        ASSERT_TRUE(card.lesson) << c.learner;
        EXPECT_EQ(card.hintTitle, QString(c.hint)) << c.learner;
        EXPECT_EQ(card.title, vl::Strings::text(c.titleKey)) << c.learner;
        EXPECT_EQ(card.subTitle, c.subtitle) << c.learner;
        // Lesson indices count from 1 here; 0 means no lesson, as the completed-course test shows.
        EXPECT_EQ(viewModel.findCurrentLesson().index, c.index) << c.learner;
    }
}

TEST_F(TodayViewModelTest, CompletedCourseHasNoLessonAndThePartyPopper) {
    // Learning every kana type in both scripts leaves no lesson to teach.
    for (const QList<KanaData>* list : {&kanas().origin, &kanas().diacritic, &kanas().digraph}) {
        learnAll(*list, LangKind::hiragana);
        learnAll(*list, LangKind::katakana);
    }
    viewModel.loadCards();
    const CardData& card = viewModel.cardData()->at(0);
    EXPECT_FALSE(card.lesson);
    EXPECT_EQ(card.hintTitle, partyPopper);
    EXPECT_EQ(card.title, vl::Strings::text("hint.completed"));
    EXPECT_EQ(card.subTitle, vl::Strings::text("hint.keep_review"));
    // With nothing left to learn, both the index and the progress are zero.
    const TodayViewModel::CurrentLesson none = viewModel.findCurrentLesson();
    EXPECT_EQ(none.index, 0);
    EXPECT_EQ(none.progress, 0.0f);
}

TEST_F(TodayViewModelTest, ReviewCardCountsTheDueItemsAndZeroWhenTheStoreFails) {
    struct Case {
        const char* store;
        std::function<void()> prepare;
        const char* subtitle;
        qint64 due;
    };
    // The cases share one store and run in order, so dropping the table comes after three statuses
    // were saved; the review count must then fall to 0, not stay at 3.
    const Case cases[] = {
        {"empty", [] {}, "0 due for review", 0},
        {"three due", [this] { addDueStatuses(3); }, "3 due for review", 3},
        {"unreadable", [this] { ASSERT_TRUE(store.managedContext()->exec("DROP TABLE KanaStatus")); },
         "0 due for review", 0},
    };
    for (const Case& c : cases) {
        c.prepare();
        viewModel.loadCards();
        // Whatever the store holds, there are two cards: learning at index 0, review at index 1.
        ASSERT_EQ(viewModel.cardData()->size(), 2) << c.store;
        const CardData& card = viewModel.cardData()->at(1);
        EXPECT_EQ(card.cardType, CardType::review) << c.store;
        EXPECT_FALSE(card.lesson) << c.store;
        EXPECT_FALSE(card.hintTitle) << c.store;
        EXPECT_EQ(card.title, vl::Strings::text("title.review")) << c.store;
        EXPECT_EQ(card.subTitle, c.subtitle) << c.store;
        EXPECT_EQ(viewModel.dueCount(), c.due) << c.store;
    }
}

}  // namespace
