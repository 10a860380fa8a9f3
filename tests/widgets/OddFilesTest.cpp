/*
 * Feeds the host's two file readers, WidgetPlacements restoring widgets.ini and
 * WidgetReloadWatcher watching reload-request files, with odd objects at their paths. The Maker
 * helpers create each object at a fresh path. Every case runs under a Watchdog, checks how much
 * peak resident memory grew, and counts the lines logged to a RecordingConsole. For widgets.ini it
 * also checks whether the record was left untouched or rewritten, and that the rewrite loads with
 * no further messages.
 */
#include "RecordingConsole.h"
#include "Watchdog.h"
#include "WidgetFixture.h"

#include <ManualScheduler.h>
#include <VelmoranthWidgets.h>
#include <WidgetHost.h>
#include <WidgetReloadWatcher.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The files the host reads, each with what a crash, a bad disk, another
// program or a curious learner can leave at its path: the host neither
// crashes nor hangs (a watchdog ends the run past a deadline), reads no more
// than it needs, falls back as stated and says so at most once.

namespace {

using namespace std::chrono_literals;

const QString dateKind = QStringLiteral("VelmoranthDateWidget");
const QString wordKind = QStringLiteral("com.velmoranth.word");

using Maker = std::function<void(const QString& path)>;

Maker text(const QByteArray& content) {
    return [content](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
}

// Owner read and write only. Opening a FIFO for reading blocks until a writer appears, which is
// the kind of hang the watchdog ends.
void fifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

void folder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }

// Reading through this link never reaches an end, so a reader has to cap how much it takes.
void linkToZero(const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }

// Sparse: a gigabyte that costs no disk, only the reading.
void gigabyte(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing an empty file to 2 to the 30th bytes fills it with zeros.
    ASSERT_TRUE(file.resize(qint64(1) << 30));
}

// Binding a Unix socket leaves a socket node at the path, and the node stays after the descriptor
// is closed. The address is zeroed and the name must be shorter than sun_path, so a terminating
// zero always follows it.
void socketFile(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(size_t(name.size()), sizeof(address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

// A record as the host wrote it before, through QSettings.
void writtenByQSettings(const QString& path) {
    QSettings settings(path, QSettings::IniFormat);
    settings.beginWriteArray("widgets", 2);
    settings.setArrayIndex(0);
    settings.setValue("kind", dateKind);
    settings.setValue("family", "small");
    settings.setValue("position", QPoint(40, 50));
    settings.setArrayIndex(1);
    settings.setValue("kind", wordKind);
    settings.setValue("family", "medium");
    settings.setValue("position", QPoint(300, 50));
    settings.endArray();
}

// Builds count entries in QSettings' INI array layout, each with a small family and x at 10 times
// its number, then the size line. For example, entries(2, kind) ends with 2\position=@Point(20 40)
// and size=2.
QByteArray entries(int count, const QString& kind) {
    QByteArray ini = "[widgets]\n";
    for (int i = 1; i <= count; ++i)
        ini += QByteArray::number(i) + "\\kind=" + kind.toUtf8() + "\n" + QByteArray::number(i) +
               "\\family=small\n" + QByteArray::number(i) + "\\position=@Point(" + QByteArray::number(10 * i) +
               " 40)\n";
    return ini + "size=" + QByteArray::number(count) + "\n";
}

// On Linux ru_maxrss is in kilobytes and only ever rises. The difference across a case is how far
// that case pushed the peak.
long peakResidentKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 64 MiB: reading a gigabyte or an endless link into memory would pass this bound.
constexpr long mostReadKilobytes = 64 * 1024;

class OddFilesTest : public WidgetFixture {
protected:
    vl::ManualScheduler scheduler{&clock};
    RecordingConsole console;
    // The services bundle the fixture's clock and random with this scheduler and console, so the
    // host runs on manual time and its messages are captured.
    PlacedWidget::Services services{clock, scheduler, random, console};
};

TEST_F(OddFilesTest, WidgetsIni) {
    struct Case {
        const char* name;
        Maker make;
        int shown;      // widgets on the desktop after the restore
        int messages;   // lines the host said
        int rewritten;  // entries in the record afterwards; -1: the file is left as it was
    };
    // The same two widgets as writtenByQSettings, with no size line, so each case appends its own
    // count.
    const QByteArray two = "[widgets]\n1\\kind=VelmoranthDateWidget\n1\\family=small\n1\\position=@Point(40 50)\n"
                           "2\\kind=com.velmoranth.word\n2\\family=medium\n2\\position=@Point(300 50)\n";
    const Case cases[] = {
        {"a record the host wrote through QSettings", writtenByQSettings, 2, 0, -1},
        {"a count far above the entries it holds", text(two + "size=4763896\n"), 2, 1, 2},
        {"a count past any number", text(two + "size=99999999999999999999\n"), 2, 1, 2},
        {"a negative count", text(two + "size=-3\n"), 0, 1, 0},
        {"an entry that names no widget",
         text("[widgets]\n1\\family=small\n1\\position=@Point(40 50)\n2\\kind=VelmoranthDateWidget\n"
              "2\\family=small\n2\\position=@Point(300 50)\nsize=2\n"),
         1, 1, 1},
        // Told twice: the damaged record, and the widgets of another version kept.
        {"more entries than any desktop holds", text(entries(100, "com.example.other")), 0, 2,
         WidgetPlacements::maximumCount},
        {"a FIFO", fifo, 0, 1, -1},
        {"a folder", folder, 0, 1, -1},
        {"a socket", socketFile, 0, 1, -1},
        {"a link to /dev/zero", linkToZero, 0, 1, -1},
        {"a gigabyte", gigabyte, 0, 1, -1},
        {"noise", text(QByteArray(4096, '\x9c') + "\n=\n[\n]=]\nsize\n\\\\=\"\n"), 0, 0, -1},
        {"empty", text({}), 0, 0, -1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case gets its own folder, numbered by its place in the array, so nothing is left
        // over from an earlier case.
        const QString path = home.filePath(QStringLiteral("config/velmoranth/%1/widgets.ini").arg(&row - cases));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        row.make(path);
        // The stamp taken before restoring lets the test show the file was left alone when
        // rewritten is -1.
        const FileStamp before = FileStamp::of(path);
        console.logged.clear();
        const long peak = peakResidentKilobytes();
        WidgetPlacements store(path, console);
        {
            // The watchdog covers only the restore. Its destructor joins its thread as the block
            // ends, and a restore that runs past 10 seconds ends the process, naming the case.
            const Watchdog watchdog(10s, std::string("restoring from ") + row.name);
            WidgetHost host(VelmoranthWidgets::body(), store, services);
            host.restore();
            EXPECT_EQ(int(host.widgets().size()), row.shown);
        }
        EXPECT_LT(peakResidentKilobytes() - peak, mostReadKilobytes);
        EXPECT_EQ(console.logged.size(), row.messages) << console.logged.join("\n").toStdString();
        if (row.rewritten < 0) {
            EXPECT_TRUE(FileStamp::of(path) == before) << "the file is left alone";
            continue;
        }
        console.logged.clear();
        // Loading the rewritten record again must give exactly rewritten entries and log nothing.
        // That shows the dropped entries were reported once and not reported again.
        EXPECT_EQ(store.load().size(), row.rewritten);
        EXPECT_TRUE(console.logged.isEmpty()) << "what was left out is left out once";
    }
}

TEST_F(OddFilesTest, ReloadRequests) {
    struct Case {
        const char* name;
        Maker make;
        bool request;
    };
    // A dated request and a gigabyte count as requests and log nothing. Each other object logs one
    // line and never counts as a request.
    const Case cases[] = {
        {"a request", text("2024-05-06T10:00:00.000Z\n"), true},
        {"a gigabyte", gigabyte, true},
        {"a FIFO", fifo, false},
        {"a folder", folder, false},
        {"a socket", socketFile, false},
        {"a link to /dev/zero", linkToZero, false},
    };
    // Each case runs twice: once with the file there before the watcher exists and once made
    // after. Only a request made later is heard, so a file already there at the start never fires.
    for (const bool alreadyThere : {false, true}) {
        for (const Case& row : cases) {
            SCOPED_TRACE(std::string(row.name) + (alreadyThere ? ", there at the start" : ", made later"));
            const QString requests = home.filePath(QStringLiteral("state/%1-%2").arg(alreadyThere).arg(&row - cases));
            ASSERT_TRUE(QDir().mkpath(requests));
            const QString path = QDir(requests).filePath(wordKind);
            console.logged.clear();
            const long peak = peakResidentKilobytes();
            QStringList heard;
            {
                const Watchdog watchdog(10s, std::string("watching ") + row.name);
                if (alreadyThere)
                    row.make(path);
                WidgetReloadWatcher watcher({dateKind, wordKind}, requests, console);
                QObject::connect(&watcher, &WidgetReloadWatcher::reloadRequested,
                                 [&](const QString& kind) { heard << kind; });
                if (!alreadyThere)
                    row.make(path);
                // Checking twice must not repeat the signal or the message; the single expected
                // kind and the single logged line show both happen at most once.
                watcher.check();
                watcher.check();
            }
            EXPECT_LT(peakResidentKilobytes() - peak, mostReadKilobytes);
            EXPECT_EQ(heard, row.request && !alreadyThere ? QStringList{wordKind} : QStringList());
            EXPECT_EQ(console.logged.size(), row.request ? 0 : 1) << console.logged.join("\n").toStdString();
        }
    }
}

}  // namespace
