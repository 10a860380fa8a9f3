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

// A machine that slept past several entries shows the right one within a
// minute of waking, even though its timer was counting the sleep out.
TEST_F(TimelineRunnerTest, AClockThatJumpsIsNoticedWithinAMinute) {
    runner.reload();
    clock.setNow(clock.now().addSecs(150 * 60));
    scheduler.advance(WidgetTimelineRunner::recheckSeconds);
    EXPECT_EQ(shown(), 12);
}

TEST_F(TimelineRunnerTest, AFailingProviderLeavesAnEmptyCardAndIsAskedAgainLater) {
    provider.failing = true;
    runner.reload();
    EXPECT_FALSE(runner.currentEntry());
    ASSERT_EQ(console.logged.size(), 1);
    EXPECT_EQ(console.logged[0], "widget com.velmoranth.word cannot make its timeline: read db error");
    scheduler.advance(WidgetTimelineRunner::failureRetrySeconds - 1);
    EXPECT_EQ(provider.requests, 1);
    provider.failing = false;
    scheduler.advance(1);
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
