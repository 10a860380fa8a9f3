/*
 * End-to-end test: closing a first learning session writes the learnt word ids to the shared
 * settings group. The program's reload request then reaches a WidgetReloadWatcher, which tells the
 * WidgetHost to reload, after which the word widget shows only those words. The constructor hooks
 * a test instance into each process-wide shared service, and the destructor unhooks them in
 * reverse order. Members are built in declaration order, so the home folder and its environment
 * variable exist before any settings object resolves a path.
 */
#include "FixtureDatabase.h"
#include "RecordingConsole.h"

#include <DatabaseManager.h>
#include <IdentifierSource.h>
#include <KanaBrain.h>
#include <ManualScheduler.h>
#include <MemoSessionCoreServices.h>
#include <MemoSessionFlow.h>
#include <MemoSessionView.h>
#include <MemoSummeryModel.h>
#include <ScopedScheduler.h>
#include <SettingsSuite.h>
#include <SimpleWordEntry.h>
#include <Strings.h>
#include <UserDefaultsKeys.h>
#include <VelmoranthWidgets.h>
#include <VLDataManager.h>
#include <WatchedFileWidgetTimelines.h>
#include <WidgetHost.h>
#include <WidgetReloadWatcher.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The session screen, reduced to what the flow asks of it.
class SessionView : public MemoSessionView {
public:
    // Keeps the last question so the test loop can answer it.
    void showQuestion(const Question& question, bool) override { shown = question; }
    void showSummery(const MemoSummeryModel&) override { summeryShown = true; }
    void setProgress(double) override {}
    void showLabels(const QString&, const QString&) override {}
    void showNotice(const QString&) override {}
    // Runs the completion at once, so the flow's close path continues without waiting for an
    // animation.
    void dismiss(std::function<void()> completion) override { completion(); }
    void releaseScreens() override {}
    void flushPendingAnswers() override {}

    std::optional<Question> shown;
    bool summeryShown = false;
};

QString fixtureText(const QString& name) {
    QFile file(FixtureDatabase::fixturePath(name));
    // A fixture that cannot be opened reads as empty text.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A home folder of its own, named as the settings home before anything reads it.
struct Home : QTemporaryDir {
    Home() { qputenv("XDG_CONFIG_HOME", filePath("config").toLocal8Bit()); }
};

// The program and the widgets over one content database (the program's
// reader and the widgets' own copy alike), in a home folder of their own.
class SessionCloseTest : public ::testing::Test {
protected:
    SessionCloseTest() {
        KanaBrain::setSharedForTesting(&brain);
        VLDataManager::setSharedForTesting(&store);
        vl::SettingsSuite::setStandardForTesting(&standard);
        vl::SettingsSuite::setSharedGroupForTesting(&shared);
        vl::WidgetTimelines::setSharedForTesting(&requests);
        DatabaseManager::setSharedForTesting(&widgetDatabase);
        vl::Strings::setTableForTesting("en");
        standard.setBool(UserDefaultsKeys::firstTimeTraining, false);
    }
    // The destructor body runs before members are destroyed, so every shared pointer is cleared
    // while its object still exists.
    ~SessionCloseTest() override {
        vl::Strings::setTableForTesting(QString());
        DatabaseManager::setSharedForTesting(nullptr);
        vl::WidgetTimelines::setSharedForTesting(nullptr);
        vl::SettingsSuite::setSharedGroupForTesting(nullptr);
        vl::SettingsSuite::setStandardForTesting(nullptr);
        VLDataManager::setSharedForTesting(nullptr);
        KanaBrain::setSharedForTesting(nullptr);
    }

    // A first lesson, every question answered right, then closed.
    void runLessonToItsClose() {
        SessionView view;
        MemoSessionCoreServices services(brain, store);
        vl::SequentialIdentifiers ids("follow");
        MemoSessionFlow flow(view, services, console, ids);
        flow.setMode(MemoMode::learning);
        flow.setLesson(KanaPresent{LangKind::hiragana, brain.allKanaData().first()});
        flow.begin();
        // The 200-step cap keeps a flow that never reaches the summary from looping forever. A
        // choice question is answered right with full confidence, and any other question is
        // acknowledged as an impression. runPending() then runs whatever the flow scheduled.
        for (int step = 0; step < 200 && !view.summeryShown; ++step) {
            ASSERT_TRUE(view.shown);
            const Question question = *view.shown;
            if (question.type == QuestionType::choice)
                flow.didAnswer(question, AnswerStatus::right, 1.0);
            else
                flow.didFinishImpression(question);
            scheduler.runPending();
        }
        ASSERT_TRUE(view.summeryShown);
        // Closing the summary schedules the session's close work, which runPending() then runs,
        // and that includes writing the word list.
        flow.didCloseSummery(true);
        scheduler.runPending();
    }

    Home home;
    FixtureDatabase content = FixtureDatabase::fromFixtures(
        {"content_schema.sql", "content_small.sql"}, "DELETE FROM calender;\n" + fixtureText("calender_full.sql"));
    vl::ManualClock clock{QDateTime(QDate(2024, 5, 6), QTime(10, 0))};
    vl::ManualScheduler scheduler{&clock};
    vl::ScopedScheduler scope{scheduler};
    // A fixed seed keeps the order of questions and words the same on every run.
    vl::SeededRandom random{11};
    RecordingConsole console;
    KanaBrain brain{content.path(), random, console};
    VLDataManager store{home.filePath("data/Kana.sqlite"), clock};
    vl::SettingsSuite standard{home.filePath("config/velmoranth/standard.json")};
    vl::SettingsSuite shared{vl::SettingsSuite::suitePath(vl::SettingsSuite::sharedGroupSuiteName())};
    // The same folder is watched by the WidgetReloadWatcher in the test, so requests written here
    // reach the host.
    vl::WatchedFileWidgetTimelines requests{home.filePath("state/velmoranth/widget-timelines")};
    DatabaseManager widgetDatabase{content.path()};
};

TEST_F(SessionCloseTest, TheWordWidgetShowsTheWordsOfTheSessionJustClosed) {
    const QString wordKind = QStringLiteral("com.velmoranth.word");
    WidgetPlacements placements(home.filePath("config/velmoranth/widgets.ini"));
    WidgetHost host(VelmoranthWidgets::body(), placements, {clock, scheduler, random, console});
    WidgetReloadWatcher watcher({wordKind}, home.filePath("state/velmoranth/widget-timelines"));
    // Each reload request the watcher reports makes the host rebuild its widgets' timelines.
    QObject::connect(&watcher, &WidgetReloadWatcher::reloadRequested, &host, &WidgetHost::reload);
    host.add(wordKind, WidgetFamily::systemSmall);
    WidgetTimelineRunner& widget = host.widgets().front()->runner();
    const auto shownWord = [&] { return dynamic_cast<const SimpleWordEntry&>(*widget.currentEntry()).word; };
    // Before any lesson, the stored list is missing, so the widget's entry has no word.
    ASSERT_FALSE(shownWord()) << "nothing learnt yet: the widget asks to learn some words first";

    // The spy is connected before the lesson, so a request raised while the session closes is not
    // missed.
    QSignalSpy heard(&watcher, &WidgetReloadWatcher::reloadRequested);
    runLessonToItsClose();
    const std::optional<QList<int>> wordBook = shared.intListValue(UserDefaultsKeys::userLearningWords);
    ASSERT_TRUE(wordBook);
    ASSERT_FALSE(wordBook->isEmpty());
    // wait() runs the event loop for up to five seconds, because the file watcher reports changes
    // through events.
    ASSERT_TRUE(heard.wait(5000)) << "the program's reload request reached the host";

    // Every entry must carry a word, and its id must be in the list the session wrote.
    for (const TimelineEntryPointer& entry : widget.timeline().entries) {
        const auto& word = dynamic_cast<const SimpleWordEntry&>(*entry).word;
        ASSERT_TRUE(word);
        EXPECT_TRUE(wordBook->contains(word->id)) << word->id;
    }
    EXPECT_TRUE(shownWord());
}

}  // namespace
