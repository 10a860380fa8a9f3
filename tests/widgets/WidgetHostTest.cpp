/*
 * Drives WidgetHost with its placed widgets, the placements store, the reload watcher and the
 * cards the widgets draw. Each host comes from makeHost, built from a bundle of
 * StaticConfigurations and sharing the fixture's services and the store in the temporary home. The
 * services are a manual clock and scheduler, a seeded random source and a recording console. A
 * failure is seen in two ways: a window's card equal to WidgetCard::empty, and the console's
 * lines. Reload requests travel through files under the state folder, written by
 * WatchedFileWidgetTimelines and watched by WidgetReloadWatcher.
 */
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

#include <AtomicFile.h>
#include <PlacementsIni.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QSignalSpy>

namespace {

const QString wordKind = QStringLiteral("com.velmoranth.word");
const QString dateKind = QStringLiteral("VelmoranthDateWidget");

// Throws from every entry point, so the host must cope with a failure from the placeholder, the
// snapshot and the timeline alike.
class BrokenProvider : public TimelineProvider {
public:
    TimelineEntryPointer placeholder() override { throw WidgetFailure("read db error"); }
    void getSnapshot(const std::function<void(TimelineEntryPointer)>&) override {
        throw WidgetFailure("read db error");
    }
    void getTimeline(const std::function<void(Timeline)>&) override { throw WidgetFailure("read db error"); }
};

// A copy of the date widget's configuration under another kind, with a provider factory that
// yields a BrokenProvider. Its families and view stay those of the date widget.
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

    // Gives 0 when there is no entry, when the entry is not a SimpleWordEntry, or when it holds no
    // word.
    static int shownWord(PlacedWidget& widget) {
        const auto* entry = dynamic_cast<const SimpleWordEntry*>(widget.runner().currentEntry().get());
        return entry && entry->word ? entry->word->id : 0;
    }

    // An empty card at the widget's own family and pixel ratio, so a comparison with it is made at
    // the same size.
    static QImage emptyCard(PlacedWidget& widget) {
        return WidgetCard::empty(widget.family(), widget.window().devicePixelRatioF());
    }

    vl::ManualScheduler scheduler{&clock};
    RecordingConsole console;
    PlacedWidget::Services services{clock, scheduler, random, console};
    WidgetPlacements store{home.filePath("config/velmoranth/widgets.ini"), console};
    // The folder through which reload requests pass between the program and the host.
    QString requests = home.filePath("state/velmoranth/widget-timelines");
};

TEST_F(WidgetHostTest, AWidgetWhoseProviderFailsShowsAnEmptyCardAndTheOthersCarryOn) {
    auto host = makeHost({brokenWidget(), *VelmoranthWidgets::widget(dateKind)});
    host->add("com.velmoranth.broken", WidgetFamily::systemSmall);
    host->add(dateKind, WidgetFamily::systemMedium);
    ASSERT_EQ(host->widgets().size(), 2u);
    PlacedWidget& broken = *host->widgets()[0];
    PlacedWidget& date = *host->widgets()[1];
    // The broken widget still shows a window, with an empty card, and its failure is logged once.
    EXPECT_EQ(broken.window().card(), emptyCard(broken));
    EXPECT_TRUE(broken.window().isVisible());
    EXPECT_EQ(console.logged, QStringList{"widget com.velmoranth.broken cannot make its timeline: read db error"});
    EXPECT_NE(date.window().card(), emptyCard(date));
    // A medium card is 364x170 logical pixels, scaled by the window's ratio.
    EXPECT_EQ(date.window().card().size(), QSize(364, 170) * date.window().devicePixelRatioF());
}

TEST_F(WidgetHostTest, AViewThatCannotDrawLeavesAnEmptyCard) {
    // The romaji of the rows of type 2 is set to an unknown value. The runner still gets an entry,
    // but the view cannot find its picture.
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
    // The fixture's database is shared again before the local manager is destroyed.
    DatabaseManager::setSharedForTesting(&database);
}

TEST_F(WidgetHostTest, PlacementsAreKeptAndRestoredWithThoseItCannotShow) {
    // The second placement names a kind that no widget has, so restore shows only the first, yet
    // that placement must survive each save.
    store.save({{dateKind, "medium", {40, 50}}, {"com.example.newer", "small", {60, 70}}});
    {
        auto host = makeHost();
        host->restore();
        ASSERT_EQ(host->widgets().size(), 1u);
        EXPECT_EQ(host->widgets()[0]->window().pos(), QPoint(40, 50));
        host->add(wordKind, WidgetFamily::systemSmall);
        host->widgets()[0]->window().move(80, 90);
        // The signal is emitted by hand, as the window emits it when dragged, since the host saves
        // on it.
        emit host->widgets()[0]->window().moved(QPoint(80, 90));
        // This removes the small word widget; a medium one is then added in its place.
        host->remove(host->widgets()[1]);
        host->add(wordKind, WidgetFamily::systemMedium);
    }
    // The host's scope has ended here. The saved order is the shown widgets in turn, then the
    // unknown kind, which keeps its position.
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

    // The word list changes, and a reload is requested for the word kind only.
    storeWordList({2});
    vl::WatchedFileWidgetTimelines(requests).reloadTimelines(wordKind);
    QSignalSpy heard(&watcher, &WidgetReloadWatcher::reloadRequested);
    // The file watch is asynchronous, so the test waits up to five seconds for the signal.
    ASSERT_TRUE(heard.wait(5000)) << "the folder's watch reports the request";
    EXPECT_EQ(heard.first().first().toString(), wordKind);
    EXPECT_EQ(shownWord(word), 2);
    EXPECT_NE(word.window().card(), before);
    // The same entry pointer shows that the date widget's timeline was not asked for again.
    EXPECT_EQ(host->widgets()[0]->runner().currentEntry(), dateEntry) << "the date widget is not asked";
}

TEST_F(WidgetHostTest, TheWatcherReportsEachChangedKindOnce) {
    vl::WatchedFileWidgetTimelines program(requests);
    program.reloadTimelines(wordKind);
    WidgetReloadWatcher watcher({dateKind, wordKind}, requests);
    QStringList heard;
    QObject::connect(&watcher, &WidgetReloadWatcher::reloadRequested, [&](const QString& kind) { heard << kind; });
    // The request written before the watcher was built is not reported.
    watcher.check();
    EXPECT_TRUE(heard.isEmpty()) << "a request from before the host started is old news";
    program.reloadTimelines(wordKind);
    program.reloadTimelines("com.example.other");
    // The other kind is not watched and goes unreported, and the second check finds nothing new,
    // so the word kind is heard once.
    watcher.check();
    watcher.check();
    EXPECT_EQ(heard, QStringList{wordKind});
    // A later request for the same kind is reported again.
    program.reloadTimelines(wordKind);
    watcher.check();
    EXPECT_EQ(heard, (QStringList{wordKind, wordKind}));
}

// Widgets added in turn each take a free spot of the desktop's available
// area, clear of the others and of the panels, even around one the learner
// dragged into the way.
TEST_F(WidgetHostTest, NewWidgetsGoWhereNoOtherWidgetIsAndStayOnTheDesktop) {
    struct Screen {
        const char* name;
        QRect area;
    };
    // Each area starts away from the origin, which stands for a panel, a dock or a second screen.
    const Screen screens[] = {
        {"1366x768 below a panel", QRect(0, 28, 1366, 740)},
        {"1024x640 beside a dock", QRect(48, 0, 976, 640)},
        {"a second screen, 800x600", QRect(1366, 0, 800, 600)},
    };
    const WidgetFamily families[] = {WidgetFamily::systemSmall, WidgetFamily::systemMedium,
                                     WidgetFamily::systemMedium, WidgetFamily::systemSmall,
                                     WidgetFamily::systemMedium, WidgetFamily::systemSmall};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        auto host = makeHost();
        // The area comes from a function, so each screen case can be set without a real screen.
        host->setAvailableArea([&] { return screen.area; });
        for (const WidgetFamily family : families) {
            host->add(dateKind, family);
            if (host->widgets().size() == 1)
                host->widgets()[0]->window().move(screen.area.topRight() + QPoint(-250, 60));
        }
        QList<QRect> places;
        for (PlacedWidget* widget : host->widgets())
            places << widget->window().geometry();
        // Every widget must lie within the area and overlap none placed before it.
        for (qsizetype i = 0; i < places.size(); ++i) {
            EXPECT_TRUE(screen.area.contains(places[i])) << "widget " << i + 1 << " leaves the desktop";
            for (qsizetype j = 0; j < i; ++j)
                EXPECT_FALSE(places[i].intersects(places[j])) << "widgets " << j + 1 << " and " << i + 1 << " overlap";
        }
    }
}

// A full disk, or one that cannot sync or rename, never harms the record:
// whatever byte the disk fills at, the old file stays as it was, nothing is
// left beside it, the host says so once, and the places are saved as soon
// as the disk takes them again.
TEST_F(WidgetHostTest, ARecordThatCannotBeSavedLeavesTheOldOneWholeAndIsSavedLater) {
    auto host = makeHost();
    host->add(dateKind, WidgetFamily::systemSmall);
    host->add(wordKind, WidgetFamily::systemMedium);
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    WidgetWindow& window = host->widgets()[0]->window();
    const auto moveTo = [&](QPoint place) {
        window.move(place);
        emit window.moved(place);
    };
    QList<vl::AtomicFile::Faults> faults;
    // This is the length of the encoded record for both placements. One fault is made per byte
    // offset, so the disk fills after every possible number of written bytes.
    const qsizetype length = PlacementsIni::encode({host->widgets()[0]->placement(), host->widgets()[1]->placement()}).size();
    for (qint64 offset = 0; offset < length; ++offset)
        faults << vl::AtomicFile::Faults{offset, false, false};
    // Two more faults, with no byte limit (-1), each set one of the other two flags.
    faults << vl::AtomicFile::Faults{-1, true, false} << vl::AtomicFile::Faults{-1, false, true};
    for (qsizetype i = 0; i < faults.size(); ++i) {
        // The fault holds only for this iteration's save.
        const vl::AtomicFile::ScopedFaults disk(faults[i]);
        // The x position alternates between 500 and 501, so every move changes the placement and
        // calls for a save.
        moveTo(QPoint(500 + int(i % 2), 300));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_EQ(file.readAll(), before) << "failing after " << faults[i].bytesUntilFull << " bytes";
        file.close();
    }
    // No temporary file is left beside the record.
    EXPECT_EQ(QDir(QFileInfo(store.filePath()).path()).entryList(QDir::Files), QStringList{"widgets.ini"});
    // However many saves failed, the failure is logged once.
    ASSERT_EQ(console.logged.size(), 1) << console.logged.join("\n").toStdString();
    EXPECT_TRUE(console.logged[0].startsWith("Widgets: cannot save")) << console.logged[0].toStdString();

    // With no faults left, the retry scheduled after saveRetrySeconds writes the latest position.
    scheduler.advance(WidgetHost::saveRetrySeconds);
    const QList<WidgetPlacement> saved = store.load();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].position, window.pos());
    EXPECT_EQ(console.logged.size(), 1);
}

// A widget whose database is missing shows an empty card; the moment the
// database is there again it asks anew, without waiting for its retry.
TEST_F(WidgetHostTest, AWidgetWhoseDatabaseComesBackShowsItAtOnce) {
    // No database exists at this path yet; its folder is made so it can be watched.
    const QString later = home.filePath("resources/kana_official.db");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(later).path()));
    DatabaseManager missing(later);
    DatabaseManager::setSharedForTesting(&missing);
    auto host = makeHost();
    host->add(dateKind, WidgetFamily::systemSmall);
    PlacedWidget& date = *host->widgets()[0];
    EXPECT_FALSE(date.runner().currentEntry());

    // The database appears by copying the fixture's file into place.
    ASSERT_TRUE(QFile::copy(fixture.path(), later));
    const QDeadlineTimer deadline(10000);
    // Events are processed for up to ten seconds, until the watch leads to an entry.
    while (!date.runner().currentEntry() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_TRUE(date.runner().currentEntry()) << "the folder's watch reports the database";
    // The scheduler never advanced, so the entry came from the watch and not from a timed retry.
    EXPECT_EQ(scheduler.now(), 0.0);
    EXPECT_NE(date.window().card(), emptyCard(date));
    DatabaseManager::setSharedForTesting(&database);
}

}  // namespace
