/*
 * Checks that DataStore, built over a KanaBrain that reads a small fixture database, holds both
 * the plain kana table and the chart grid and publishes changes to each one separately. A
 * subscription is tied to a QObject, and the subscriber gets the current value at once. Each later
 * set emits objectWillChange before any subscriber of that field is called.
 */
#include "CoreTestDoubles.h"
#include "DataStore.h"
#include "FixtureDatabase.h"
#include "KanaBrain.h"

#include <gtest/gtest.h>

namespace {

// Counts the "xx" padding cells that the chart grid adds.
int blankCells(const QList<KanaData>& kanas) {
    return int(std::count_if(kanas.begin(), kanas.end(), [](const KanaData& kana) { return kana.isBlankCell(); }));
}

class DataStoreTest : public ::testing::Test {
protected:
    FixtureDatabase fixture = FixtureDatabase::fromFixtures({"content_schema.sql", "content_small.sql"});
    RecordingConsole console;
    KanaBrain brain{fixture.path(), vl::RandomSource::system(), console};
    DataStore store{brain};
};

TEST_F(DataStoreTest, HoldsBothFormsOfTheReaderFromCreation) {
    ASSERT_TRUE(store.natureDataByType());
    ASSERT_TRUE(store.kanaUIDataByType());
    EXPECT_EQ(store.natureDataByType()->origin.size(), brain.natureDataByType().origin.size());
    EXPECT_EQ(blankCells(store.natureDataByType()->origin), 0);
    // The small fixture's grid has five blank cells: one after "ya", one after "yu" and three
    // after "wa".
    EXPECT_EQ(blankCells(store.kanaUIDataByType()->origin), 5);
    EXPECT_EQ(store.kanaUIDataByType()->digraph.size(), 1);
}

TEST_F(DataStoreTest, SubscribersGetTheCurrentValueAtOnceThenEveryNewOne) {
    QObject subscriber;
    QList<DataStore::Value> received;
    store.subscribeKanaUIDataByType(&subscriber, [&](const DataStore::Value& value) { received << value; });
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0]->origin.size(), store.kanaUIDataByType()->origin.size());

    QStringList events;
    QObject::connect(&store, &DataStore::objectWillChange, [&] { events << "will change"; });
    // A second callback on the same subscriber is added rather than swapped in, so both fire on
    // the next set.
    store.subscribeKanaUIDataByType(&subscriber, [&](const DataStore::Value&) { events << "published"; });
    events.clear();
    store.setKanaUIDataByType(KanaDataByType{});
    EXPECT_EQ(events, QStringList({"will change", "published"}));
    ASSERT_EQ(received.size(), 2);
    EXPECT_TRUE(received[1]->origin.isEmpty());

    int natureUpdates = 0;
    {
        QObject shortLived;
        // The immediate call on subscribing is the one update counted, because shortLived is
        // destroyed at the closing brace.
        store.subscribeNatureDataByType(&shortLived, [&](const DataStore::Value&) { ++natureUpdates; });
    }
    store.setNatureDataByType(std::nullopt);
    EXPECT_EQ(natureUpdates, 1) << "a subscriber that is gone hears nothing more";
    EXPECT_EQ(received.size(), 2) << "the other field's subscribers are not told";
}

}  // namespace
