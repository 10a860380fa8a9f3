#include "RecordingConsole.h"
#include "WidgetTimelineRunner.h"

#include <ManualScheduler.h>
#include <WidgetFailure.h>

#include <gtest/gtest.h>

namespace {

struct NumberedEntry : TimelineEntry {
    NumberedEntry(QDateTime date, int number) : TimelineEntry(std::move(date)), number(number) {}
    int number;
};

// Hands out timelines of entries at the given minutes after the request,
// numbered by request (10, 11, ... for the first; 20, 21, ... for the second),
// or fails while `failing` is set.
class ScriptedProvider : public TimelineProvider {
public:
    explicit ScriptedProvider(const vl::Clock& clock) : m_clock(clock) {}

    TimelineEntryPointer placeholder() override { return nullptr; }
    void getSnapshot(const std::function<void(TimelineEntryPointer)>& completion) override { completion(nullptr); }
    void getTimeline(const std::function<void(Timeline)>& completion) override {
        ++requests;
        if (failing)
            throw WidgetFailure("read db error");
        Timeline timeline;
        for (int i = 0; i < minutes.size(); ++i)
            timeline.entries << std::make_shared<NumberedEntry>(m_clock.now().addSecs(minutes[i] * 60),
                                                                requests * 10 + i);
        completion(timeline);
    }

    QList<int> minutes{0, 60, 120, 180, 240};
    int requests = 0;
    bool failing = false;

private:
    const vl::Clock& m_clock;
};

class TimelineRunnerTest : public ::testing::Test {
protected:
    int shown() const {
        const auto* entry = dynamic_cast<const NumberedEntry*>(runner.currentEntry().get());
        return entry ? entry->number : -1;
    }

    vl::ManualClock clock{QDateTime(QDate(2024, 5, 6), QTime(10, 0), Qt::UTC)};
    vl::ManualScheduler scheduler{&clock};
    RecordingConsole console;
    ScriptedProvider provider{clock};
    WidgetTimelineRunner runner{"com.velmoranth.word", provider, clock, scheduler, console};
};

TEST_F(TimelineRunnerTest, ShowsEachEntryFromItsDateAndAsksAgainAtTheEnd) {
    int changes = 0;
    QObject::connect(&runner, &WidgetTimelineRunner::entryChanged, [&] { ++changes; });
    runner.reload();
    EXPECT_EQ(shown(), 10);
    scheduler.advance(59 * 60 + 59);
    EXPECT_EQ(shown(), 10);
    scheduler.advance(1);
    EXPECT_EQ(shown(), 11);
    scheduler.advance(3 * 3600 - 1);
    EXPECT_EQ(shown(), 13);
    EXPECT_EQ(provider.requests, 1);
    // The last entry's date is when the next timeline is due, whose first entry is that moment.
    scheduler.advance(1);
    EXPECT_EQ(provider.requests, 2);
    EXPECT_EQ(shown(), 20);
    EXPECT_EQ(changes, 5);
}

TEST_F(TimelineRunnerTest, AReloadAsksAtOnceAndDropsTheOldTimeline) {
    runner.reload();
    scheduler.advance(90 * 60);
    EXPECT_EQ(shown(), 11);
    runner.reload();
    EXPECT_EQ(provider.requests, 2);
    EXPECT_EQ(shown(), 20);
    scheduler.advance(60 * 60);
    EXPECT_EQ(shown(), 21) << "the new timeline's hours count from the reload";
    EXPECT_EQ(scheduler.pendingCount(), 1);
}

// The wall clock set or a machine that slept shows between two looks as the
// wall clock moving unlike the monotonic one. A jump back or far ahead asks
// for a timeline made for the new time at the next look, within a minute;
// a short step ahead keeps the timeline and shows the entry due then.
TEST_F(TimelineRunnerTest, AJumpOfTheClockAsksForANewTimelineAtTheNextLook) {
    struct Case {
        const char* name;
        qint64 jumpSeconds;
        int requests;
        int shown;
    };
    const Case cases[] = {
        {"back a day", -24 * 3600, 2, 20},
        {"ahead three hours", 3 * 3600, 2, 20},
        {"back two minutes", -120, 2, 20},
        {"ahead ninety minutes, past an hour", 90 * 60, 2, 20},
        {"back half a minute", -30, 1, 10},
        {"ahead fifty minutes", 50 * 60, 1, 10},
    };
    for (const Case& jump : cases) {
        SCOPED_TRACE(jump.name);
        vl::ManualClock clock(QDateTime(QDate(2024, 5, 6), QTime(10, 0), Qt::UTC));
        vl::ManualScheduler scheduler(&clock);
        ScriptedProvider provider(clock);
        WidgetTimelineRunner runner("com.velmoranth.word", provider, clock, scheduler, console);
        runner.reload();
        scheduler.advance(30);
        clock.setNow(clock.now().addSecs(jump.jumpSeconds));
        scheduler.advance(WidgetTimelineRunner::recheckSeconds);
        EXPECT_EQ(provider.requests, jump.requests);
        const auto* entry = dynamic_cast<const NumberedEntry*>(runner.currentEntry().get());
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->number, jump.shown);
    }
}

// A machine that slept within the timeline shows the right entry within a
// minute of waking, even though its timer was counting the sleep out.
TEST_F(TimelineRunnerTest, AShortSleepShowsTheEntryDueOnWaking) {
    runner.reload();
    clock.setNow(clock.now().addSecs(59 * 60 + 30));
    scheduler.advance(WidgetTimelineRunner::recheckSeconds);
    EXPECT_EQ(shown(), 11);
    EXPECT_EQ(provider.requests, 1);
}

// A failure is told once however often it recurs; it is asked again after a
// minute, then after twice as long each time, never waiting past an hour.
TEST_F(TimelineRunnerTest, AFailingProviderIsAskedAgainSoonThenLessOften) {
    provider.failing = true;
    runner.reload();
    EXPECT_FALSE(runner.currentEntry());
    const QList<double> waits{60, 120, 240, 480, 960, 1920, 3600, 3600};
    for (const double wait : waits) {
        const int before = provider.requests;
        scheduler.advance(wait - 1);
        EXPECT_EQ(provider.requests, before) << "too early before the wait of " << wait;
        scheduler.advance(1);
        EXPECT_EQ(provider.requests, before + 1) << "not asked after " << wait;
    }
    EXPECT_EQ(console.logged, QStringList{"widget com.velmoranth.word cannot make its timeline: read db error"});

    provider.failing = false;
    scheduler.advance(3600);
    EXPECT_TRUE(runner.currentEntry());
    provider.failing = true;
    runner.reload();
    EXPECT_EQ(console.logged.size(), 2) << "a new failure after a success is told again";
    const int before = provider.requests;
    scheduler.advance(WidgetTimelineRunner::firstRetrySeconds);
    EXPECT_EQ(provider.requests, before + 1) << "a success starts the waits over";
}

// The database coming back asks at once; a widget that works is left alone.
TEST_F(TimelineRunnerTest, ARetryAsksAtOnceOnlyAfterAFailure) {
    provider.failing = true;
    runner.reload();
    provider.failing = false;
    runner.retryIfFailed();
    EXPECT_EQ(provider.requests, 2);
    EXPECT_EQ(shown(), 20);
    runner.retryIfFailed();
    EXPECT_EQ(provider.requests, 2);
    EXPECT_EQ(shown(), 20);
}

TEST_F(TimelineRunnerTest, AFailingProviderRecoversAtTheNextReloadRequest) {
    provider.failing = true;
    runner.reload();
    provider.failing = false;
    runner.reload();
    EXPECT_EQ(shown(), 20);
}

TEST_F(TimelineRunnerTest, AnEmptyTimelineIsReportedLikeAFailure) {
    provider.minutes.clear();
    runner.reload();
    EXPECT_FALSE(runner.currentEntry());
    EXPECT_EQ(console.logged, QStringList{"widget com.velmoranth.word: its timeline holds no entry"});
}

// A timeline already over when it arrives (a provider on another clock) is
// asked for once a minute, not over and over.
TEST_F(TimelineRunnerTest, ATimelineInThePastIsNotAskedForInALoop) {
    provider.minutes = {-120, -60};
    runner.reload();
    EXPECT_EQ(provider.requests, 1);
    EXPECT_EQ(shown(), 11);
    scheduler.advance(WidgetTimelineRunner::recheckSeconds);
    EXPECT_EQ(provider.requests, 2);
}

}  // namespace
