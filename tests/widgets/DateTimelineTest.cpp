/*
 * Checks the Timeline that Provider builds from a fixed clock. It holds five entries an hour apart
 * starting at the requested moment, each a SimpleEntry carrying that moment's calendar rows, with
 * reload policy atEnd. When the hourly steps pass a midnight that is not itself one of them, an
 * extra entry is added at that midnight, making six. timelineAt drives the provider with a
 * ManualClock and collects the timeline through its callback. expectEntries compares each entry's
 * date, day, month and weekday. The last test checks that the placeholder and the snapshot carry
 * the clock's current moment.
 */
#include "WidgetFixture.h"

#include <Provider.h>
#include <SimpleEntry.h>

namespace {

using DateTimelineTest = WidgetFixture;

// The callback must run exactly once before getTimeline returns. Otherwise made stays default, and
// calls reports how often the callback ran.
Timeline timelineAt(const QDateTime& now) {
    const vl::ManualClock clock(now);
    Provider provider(clock);
    Timeline made;
    int calls = 0;
    provider.getTimeline([&](Timeline timeline) {
        made = std::move(timeline);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    return made;
}

struct ExpectedEntry {
    QDateTime date;
    int dayID, monthID;
    const char* weekday;
};

void expectEntries(const Timeline& timeline, const QList<ExpectedEntry>& expected) {
    // The sizes are asserted first, so the loop never indexes past either list. The dynamic_cast
    // on a reference throws std::bad_cast if an entry is not a SimpleEntry.
    ASSERT_EQ(timeline.entries.size(), expected.size());
    EXPECT_EQ(timeline.policy, TimelineReloadPolicy::atEnd);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const auto& entry = dynamic_cast<const SimpleEntry&>(*timeline.entries[i]);
        const std::string at = "entry " + std::to_string(i) + " " + entry.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(entry.date, expected[i].date) << at;
        EXPECT_EQ(entry.calendar.dayData.id, expected[i].dayID) << at;
        EXPECT_EQ(entry.calendar.monthData.id, expected[i].monthID) << at;
        EXPECT_EQ(entry.calendar.weekdayData.romaji, expected[i].weekday) << at;
    }
}

TEST_F(DateTimelineTest, FiveHourlyEntriesFromTheRequest) {
    expectEntries(timelineAt(local(2024, 5, 6, 10, 15)), {{local(2024, 5, 6, 10, 15), 6, 36, "getsuyoubi"},
                                                          {local(2024, 5, 6, 11, 15), 6, 36, "getsuyoubi"},
                                                          {local(2024, 5, 6, 12, 15), 6, 36, "getsuyoubi"},
                                                          {local(2024, 5, 6, 13, 15), 6, 36, "getsuyoubi"},
                                                          {local(2024, 5, 6, 14, 15), 6, 36, "getsuyoubi"}});
}

// The hourly entries after midnight read the next day; an entry at midnight
// itself shows the new day from its first minute instead of up to an hour late.
TEST_F(DateTimelineTest, ANewMonthShowsFromMidnight) {
    // Starting at 22:30, the hourly steps are 23:30, 00:30, 01:30 and 02:30, and 00:00 is slipped
    // in between. The month id moves from 32 to 33 and the day from 31 to 1 at that midnight
    // entry.
    expectEntries(timelineAt(local(2024, 1, 31, 22, 30)), {{local(2024, 1, 31, 22, 30), 31, 32, "suiyoubi"},
                                                           {local(2024, 1, 31, 23, 30), 31, 32, "suiyoubi"},
                                                           {local(2024, 2, 1, 0, 0), 1, 33, "mokuyoubi"},
                                                           {local(2024, 2, 1, 0, 30), 1, 33, "mokuyoubi"},
                                                           {local(2024, 2, 1, 1, 30), 1, 33, "mokuyoubi"},
                                                           {local(2024, 2, 1, 2, 30), 1, 33, "mokuyoubi"}});
}

TEST_F(DateTimelineTest, ANewYearShowsFromMidnight) {
    // At 23:30 on 31 December only the first entry is in the old year. From the midnight entry on,
    // the month reads 32, day 1 and Wednesday.
    expectEntries(timelineAt(local(2024, 12, 31, 23, 30)), {{local(2024, 12, 31, 23, 30), 31, 43, "kayoubi"},
                                                            {local(2025, 1, 1, 0, 0), 1, 32, "suiyoubi"},
                                                            {local(2025, 1, 1, 0, 30), 1, 32, "suiyoubi"},
                                                            {local(2025, 1, 1, 1, 30), 1, 32, "suiyoubi"},
                                                            {local(2025, 1, 1, 2, 30), 1, 32, "suiyoubi"},
                                                            {local(2025, 1, 1, 3, 30), 1, 32, "suiyoubi"}});
}

TEST_F(DateTimelineTest, AMidnightThatIsAlreadyAnHourlyEntryIsNotRepeated) {
    // At 00:00 the first entry is itself midnight. From 22:00 the steps run 22, 23, 0, 1 and 2, so
    // midnight is already the third entry. Both stay at five.
    EXPECT_EQ(timelineAt(local(2024, 5, 6, 0, 0)).entries.size(), 5);
    EXPECT_EQ(timelineAt(local(2024, 5, 5, 22, 0)).entries.size(), 5);
}

TEST_F(DateTimelineTest, PlaceholderAndSnapshotShowTheCurrentMoment) {
    // The fixture's own clock is used here, and the expected day id 6 ties it to the 6th of a
    // month.
    Provider provider(clock);
    TimelineEntryPointer snapshot;
    provider.getSnapshot([&](TimelineEntryPointer entry) { snapshot = std::move(entry); });
    // The placeholder is returned directly and the snapshot arrives through the callback. A
    // snapshot callback that did not run before getSnapshot returned would leave a null pointer
    // and fail the ASSERT.
    for (const TimelineEntryPointer& entry : {provider.placeholder(), snapshot}) {
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->date, clock.now());
        EXPECT_EQ(dynamic_cast<const SimpleEntry&>(*entry).calendar.dayData.id, 6);
    }
}

}  // namespace
