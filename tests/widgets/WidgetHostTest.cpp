#include "RecordingConsole.h"
#include "WidgetFixture.h"

#include <ManualScheduler.h>
#include <SimpleWordEntry.h>
#include <VelmoranthWidgets.h>
#include <WatchedFileWidgetTimelines.h>
#include <WidgetCard.h>
#include <WidgetFailure.h>
#include <WidgetHost.h>
#include <WidgetReloadWatcher.h>

#include <QSignalSpy>

namespace {

const QString wordKind = QStringLiteral("com.velmoranth.word");
const QString dateKind = QStringLiteral("VelmoranthDateWidget");

class BrokenProvider : public TimelineProvider {
public:
    TimelineEntryPointer placeholder() override { throw WidgetFailure("read db error"); }
    void getSnapshot(const std::function<void(TimelineEntryPointer)>&) override {
        throw WidgetFailure("read db error");
    }
    void getTimeline(const std::function<void(Timeline)>&) override { throw WidgetFailure("read db error"); }
};

StaticConfiguration brokenWidget() {
    StaticConfiguration widget = *VelmoranthWidgets::widget(dateKind);
    widget.kind = QStringLiteral("com.velmoranth.broken");
    widget.provider = [](const vl::Clock&, vl::RandomSource&) { return std::make_unique<BrokenProvider>(); };
    return widget;
}

class WidgetHostTest : public WidgetFixture {
protected:
    std::unique_ptr<WidgetHost> makeHost(QList<StaticConfiguration> bundle = VelmoranthWidgets::body()) {
        return std::make_unique<WidgetHost>(std::move(bundle), store, services);
    }

    static int shownWord(PlacedWidget& widget) {
        const auto* entry = dynamic_cast<const SimpleWordEntry*>(widget.runner().currentEntry().get());
        return entry && entry->word ? entry->word->id : 0;
    }

    static QImage emptyCard(PlacedWidget& widget) {
        return WidgetCard::empty(widget.family(), widget.window().devicePixelRatioF());
    }

    vl::ManualScheduler scheduler{&clock};
    RecordingConsole console;
    PlacedWidget::Services services{clock, scheduler, random, console};
    WidgetPlacements store{home.filePath("config/velmoranth/widgets.ini")};
    QString requests = home.filePath("state/velmoranth/widget-timelines");
};

TEST_F(WidgetHostTest, AWidgetWhoseProviderFailsShowsAnEmptyCardAndTheOthersCarryOn) {
    auto host = makeHost({brokenWidget(), *VelmoranthWidgets::widget(dateKind)});
    host->add("com.velmoranth.broken", WidgetFamily::systemSmall);
    host->add(dateKind, WidgetFamily::systemMedium);
    ASSERT_EQ(host->widgets().size(), 2u);
    PlacedWidget& broken = *host->widgets()[0];
    PlacedWidget& date = *host->widgets()[1];
    EXPECT_EQ(broken.window().card(), emptyCard(broken));
    EXPECT_TRUE(broken.window().isVisible());
    EXPECT_EQ(console.logged, QStringList{"widget com.velmoranth.broken cannot make its timeline: read db error"});
    EXPECT_NE(date.window().card(), emptyCard(date));
    EXPECT_EQ(date.window().card().size(), QSize(364, 170) * date.window().devicePixelRatioF());
}

TEST_F(WidgetHostTest, AViewThatCannotDrawLeavesAnEmptyCard) {
    FixtureDatabase odd = content("UPDATE calender SET romaji = 'nosuchday' WHERE type = 2;");
    DatabaseManager manager(odd.path());
    DatabaseManager::setSharedForTesting(&manager);
    auto host = makeHost();
    host->add(dateKind, WidgetFamily::systemSmall);
    PlacedWidget& date = *host->widgets()[0];
    EXPECT_TRUE(date.runner().currentEntry());
    EXPECT_EQ(date.window().card(), emptyCard(date));
    ASSERT_EQ(console.logged.size(), 1);
    EXPECT_EQ(console.logged[0],
              "widget VelmoranthDateWidget cannot draw its entry: missing picture color_bubble/nosuchday");
    DatabaseManager::setSharedForTesting(&database);
}

TEST_F(WidgetHostTest, PlacementsAreKeptAndRestoredWithThoseItCannotShow) {
    store.save({{dateKind, "medium", {40, 50}}, {"com.example.newer", "small", {60, 70}}});
    {
        auto host = makeHost();
        host->restore();
        ASSERT_EQ(host->widgets().size(), 1u);
        EXPECT_EQ(host->widgets()[0]->window().pos(), QPoint(40, 50));
        host->add(wordKind, WidgetFamily::systemSmall);
        host->widgets()[0]->window().move(80, 90);
        emit host->widgets()[0]->window().moved(QPoint(80, 90));
        host->remove(host->widgets()[1]);
        host->add(wordKind, WidgetFamily::systemMedium);
    }
    const QList<WidgetPlacement> saved = store.load();
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[0], (WidgetPlacement{dateKind, "medium", {80, 90}}));
    EXPECT_EQ(saved[1].kind, wordKind);
    EXPECT_EQ(saved[1].family, "medium");
    EXPECT_EQ(saved[2], (WidgetPlacement{"com.example.newer", "small", {60, 70}}));
}

TEST_F(WidgetHostTest, AReloadRequestChangesTheShownWord) {
    storeWordList({1});
    auto host = makeHost();
    WidgetReloadWatcher watcher({dateKind, wordKind}, requests);
    QObject::connect(&watcher, &WidgetReloadWatcher::reloadRequested, host.get(), &WidgetHost::reload);
    host->add(dateKind, WidgetFamily::systemSmall);
    host->add(wordKind, WidgetFamily::systemMedium);
    PlacedWidget& word = *host->widgets()[1];
    ASSERT_EQ(shownWord(word), 1);
    const QImage before = word.window().card();
    const TimelineEntryPointer dateEntry = host->widgets()[0]->runner().currentEntry();

    storeWordList({2});
    vl::WatchedFileWidgetTimelines(requests).reloadTimelines(wordKind);
    QSignalSpy heard(&watcher, &WidgetReloadWatcher::reloadRequested);
    ASSERT_TRUE(heard.wait(5000)) << "the folder's watch reports the request";
    EXPECT_EQ(heard.first().first().toString(), wordKind);
    EXPECT_EQ(shownWord(word), 2);
    EXPECT_NE(word.window().card(), before);
    EXPECT_EQ(host->widgets()[0]->runner().currentEntry(), dateEntry) << "the date widget is not asked";
}

TEST_F(WidgetHostTest, TheWatcherReportsEachChangedKindOnce) {
    vl::WatchedFileWidgetTimelines program(requests);
    program.reloadTimelines(wordKind);
    WidgetReloadWatcher watcher({dateKind, wordKind}, requests);
    QStringList heard;
    QObject::connect(&watcher, &WidgetReloadWatcher::reloadRequested, [&](const QString& kind) { heard << kind; });
    watcher.check();
    EXPECT_TRUE(heard.isEmpty()) << "a request from before the host started is old news";
    program.reloadTimelines(wordKind);
    program.reloadTimelines("com.example.other");
    watcher.check();
    watcher.check();
    EXPECT_EQ(heard, QStringList{wordKind});
    program.reloadTimelines(wordKind);
    watcher.check();
    EXPECT_EQ(heard, (QStringList{wordKind, wordKind}));
}

}  // namespace
