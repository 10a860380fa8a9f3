/*
 * Tests how the shared progress store treats the file at its path: when the file is made, how
 * older and newer schema versions are handled, and what happens when the path holds damaged data,
 * a folder, a pipe, or a store two programs are making at once. Each test runs in the
 * ProgressStoreFixture's temporary folder and calls reopen() to drop the store object and build a
 * new one over the same file, so state carries over only through the file. Damaged files are
 * expected to be renamed beside the store, where damagedCopies() finds them by name. Refused files
 * are expected to stay byte-for-byte as they were.
 */
#include "ProgressRecords.h"
#include "ProgressSchema.h"
#include "ProgressStoreFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <condition_variable>
#include <fcntl.h>
#include <latch>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// contents.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file; a failed ASSERT_TRUE inside this void helper ends only the helper, not
// the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class ProgressStoreFileTest : public ProgressStoreFixture {
protected:
    QDir folder() const { return QFileInfo(storePath()).absoluteDir(); }
    // Matches names like Kana.sqlite.damaged-<suffix> and includes QDir::System so a moved pipe
    // still counts. The filter keeps only names ending in a digit, so companion copies with other
    // endings, such as a -wal or -shm suffix, are left out.
    QStringList damagedCopies() const {
        return folder()
            .entryList({QStringLiteral("Kana.sqlite.damaged-*")}, QDir::Files | QDir::System, QDir::Name)
            .filter(QRegularExpression(QStringLiteral("\\d$")));
    }
};

// The store creates its file only on the first fetch; after that it runs in WAL mode with
// synchronous at 2 and user_version at the current schema version.
TEST_F(ProgressStoreFileTest, OpeningTouchesNoFileUntilFirstUse) {
    EXPECT_FALSE(QFileInfo::exists(storePath()));
    EXPECT_TRUE(VLDataManager::fetchLearnedWordStatuses()->isEmpty());
    EXPECT_TRUE(QFileInfo::exists(storePath()));
    StoreConnection* connection = store().managedContext();
    EXPECT_EQ(connection->textOf("PRAGMA journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(connection->intOf("PRAGMA synchronous"), 2);
    EXPECT_EQ(connection->intOf("PRAGMA user_version"), ProgressSchema::currentVersion());
}

// The inner block closes its connection before reopen(), so the store finds a finished version-1
// file holding one status.
TEST_F(ProgressStoreFileTest, OlderFileIsUpgradedWithItsRecords) {
    {
        StoreConnection older;
        ASSERT_TRUE(older.open(storePath()));
        ASSERT_TRUE(ProgressSchema::migrateTo(older, 1));
        KanaStatus status;
        status.kanaRow = QStringLiteral("a");
        status.kanaSection = QStringLiteral("origin");
        status.cycle = 3;
        status.wordID = 7;
        ASSERT_TRUE(ProgressRecords(older).save(status));
    }
    // Cleared so the upgrade message checked below can only come from this reopen.
    console.clear();
    reopen();
    StoreConnection* connection = store().managedContext();
    ASSERT_TRUE(connection);
    EXPECT_TRUE(console.contains("upgraded the progress store from version 1"));
    EXPECT_EQ(connection->intOf("PRAGMA user_version"), ProgressSchema::currentVersion());
    // Counting the index in sqlite_master gives 1 or 0, which shows whether the upgrade created
    // it.
    EXPECT_EQ(connection->intOf("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'KanaStatusByKana'"), 1);
    const std::optional<KanaStatus> kept = VLDataManager::fetchKanaStatuses(kanaAt("a", "origin"), QuestionCategory::kana);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->cycle, 3);
    EXPECT_EQ(kept->wordID, 7);
}

// A user_version one above the current one must leave the store with no connection, and every
// read, answer and reset must then fail.
TEST_F(ProgressStoreFileTest, NewerFileIsRefusedAndLeftUntouched) {
    {
        StoreConnection newer;
        ASSERT_TRUE(newer.open(storePath()));
        ASSERT_TRUE(newer.exec("PRAGMA journal_mode = WAL; CREATE TABLE Future (x); INSERT INTO Future VALUES (1);"));
        ASSERT_TRUE(newer.exec(QStringLiteral("PRAGMA user_version = %1").arg(ProgressSchema::currentVersion() + 1)));
    }
    // Captured after the writer has closed, so the comparison at the end proves that not one byte
    // changed.
    const QByteArray before = contentsOf(storePath());
    console.clear();
    reopen();
    EXPECT_EQ(store().managedContext(), nullptr);
    EXPECT_TRUE(console.contains("newer version of Velmoranth"));
    EXPECT_TRUE(store().unavailableReason().contains("left untouched"));
    EXPECT_FALSE(VLDataManager::fetchDueKanaStatuses());
    EXPECT_FALSE(answer(kanaItem()));
    EXPECT_FALSE(store().resetAllProgress());
    EXPECT_EQ(contentsOf(storePath()), before);
    EXPECT_TRUE(damagedCopies().isEmpty());
}

// One kind of damage: the name labels the test instance, and apply rewrites the file at the given
// path.
struct Damage {
    const char* name;
    void (*apply)(const QString& path);
};

void notADatabase(const QString& path) {
    writeFile(path, QByteArray("these are not the records you are looking for\n").repeated(200));
}

// Overwrites every seventh byte from offset 4096 onward (4096, 4103, 4110, …) with 0xA5. The first
// 4096 bytes, which begin with the SQLite header, are left as they were, so the file still starts
// like a database.
void brokenPages(const QString& path) {
    QByteArray bytes = contentsOf(path);
    // Makes sure more than 4096 bytes lie past the untouched first block, so the damage reaches
    // stored data.
    ASSERT_GT(bytes.size(), 8192);
    for (qsizetype i = 4096; i < bytes.size(); i += 7)
        bytes[i] = char(0xA5);
    writeFile(path, bytes);
}

// A database of another program, or one of ours that no longer says so.
void replaceWith(const QString& path, const char* sql) {
    // The assertion requires an existing file at the path; the new database starts empty, so only
    // the given SQL shapes it.
    ASSERT_TRUE(QFile::remove(path));
    StoreConnection other;
    ASSERT_TRUE(other.open(path));
    ASSERT_TRUE(other.exec(QString::fromUtf8(sql)));
}

void foreignTableOfTheSameName(const QString& path) {
    replaceWith(path, "CREATE TABLE KanaTrain (player TEXT, score INTEGER); INSERT INTO KanaTrain VALUES ('mika', 3);");
}

// user_version is set to the current version after the tables exist, so the version alone matches
// and only the shape of the tables differs from a real store.
void foreignTableAtOurVersion(const QString& path) {
    replaceWith(path, "CREATE TABLE KanaTrain (player TEXT, score INTEGER); CREATE TABLE KanaStatus (x);");
    StoreConnection other;
    ASSERT_TRUE(other.open(path));
    ASSERT_TRUE(other.exec(QStringLiteral("PRAGMA user_version = %1").arg(ProgressSchema::currentVersion())));
}

void ourVersionWithoutTables(const QString& path) {
    // Sets user_version to 2 on a file that holds no tables at all.
    replaceWith(path, "PRAGMA user_version = 2");
}

// Keeps the store's own tables and records and changes only user_version, to -1.
void negativeVersion(const QString& path) {
    StoreConnection store;
    ASSERT_TRUE(store.open(path));
    ASSERT_TRUE(store.exec("PRAGMA user_version = -1"));
}

// Lets gtest print a Damage by its name in failure messages.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedStoreTest : public ProgressStoreFileTest, public ::testing::WithParamInterface<Damage> {};

// Fifty distinct kana rows give the file records to lose, and give brokenPages the size it
// asserts.
TEST_P(DamagedStoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(answer(kanaItem(QString::number(i))));
    reopen();
    // TRUNCATE moves the write-ahead log into the main file and empties the log, so damage to the
    // main file hits the records instead of leaving them intact in the log.
    store().managedContext()->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    // Drops the connection that ran the checkpoint before the file is damaged.
    reopen();
    GetParam().apply(storePath());
    const QByteArray damaged = contentsOf(storePath());

    console.clear();
    reopen();
    // The damaged file must not stop the store: a fresh store opens, and the notice tells the
    // learner the old file was kept aside.
    ASSERT_NE(store().managedContext(), nullptr);
    EXPECT_EQ(store().notice(), ProgressNotice::damagedKeptAside);
    EXPECT_TRUE(console.contains("Unresolved error "));
    EXPECT_TRUE(console.contains("There was an error creating or loading the application's saved data."));
    const QStringList copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1);
    // The kept copy holds exactly the bytes the damage left, so nothing was repaired or rewritten
    // on its way aside.
    EXPECT_EQ(contentsOf(QFileInfo(storePath()).absoluteDir().filePath(copies.first())), damaged);
    EXPECT_TRUE(VLDataManager::fetchLearnedWordStatuses()->isEmpty());
    EXPECT_TRUE(answer(kanaItem()));
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("a", "origin"), QuestionCategory::kana).count, 1);
    // The notice is cleared once the first answer is recorded in the new store.
    EXPECT_FALSE(store().notice()) << "told until an answer is recorded in the new store";
}

// The name generator turns each case name, such as "BrokenPages", into the name of that test
// instance.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest,
                         ::testing::Values(Damage{"NotADatabase", notADatabase}, Damage{"BrokenPages", brokenPages},
                                           Damage{"ForeignTableOfTheSameName", foreignTableOfTheSameName},
                                           Damage{"ForeignTableAtOurVersion", foreignTableAtOurVersion},
                                           Damage{"OurVersionWithoutTables", ourVersionWithoutTables},
                                           Damage{"NegativeVersion", negativeVersion}),
                         [](const auto& info) { return std::string(info.param.name); });

// The folder may hold anything: it stays as it is, nothing is recorded, and
// the learner is told the store cannot be used.
TEST_F(ProgressStoreFileTest, AFolderAtThePathIsLeftAsItIs) {
    // mkpath makes a directory at the exact path where the store file belongs.
    ASSERT_TRUE(QDir().mkpath(storePath()));
    writeFile(QDir(storePath()).filePath("notes.txt"), "mine");
    reopen();
    EXPECT_EQ(store().managedContext(), nullptr);
    // Unlike damage, a folder leaves the store with no connection and the unusable notice, and
    // nothing is moved aside.
    EXPECT_EQ(store().notice(), ProgressNotice::unusable);
    EXPECT_FALSE(answer(kanaItem()));
    EXPECT_FALSE(store().resetAllProgress());
    EXPECT_EQ(contentsOf(QDir(storePath()).filePath("notes.txt")), "mine");
    EXPECT_TRUE(damagedCopies().isEmpty());
}

// Reading a pipe waits for a writer that never comes: the store must not
// open it. Should it try, the watchdog writes into the pipe at the deadline,
// which ends the wait and fails the test.
TEST_F(ProgressStoreFileTest, APipeAtThePathIsKeptAsideUnread) {
    // Mode 0600 makes the pipe readable and writable only by the test's user.
    ASSERT_EQ(mkfifo(QFile::encodeName(storePath()).constData(), 0600), 0);
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    bool fired = false;
    // Waits up to 20 seconds for done. On timeout it sets fired and opens the write end without
    // blocking, which succeeds only while a reader is waiting, then writes 11 bytes so the stuck
    // read returns.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> waiting(lock);
        if (finished.wait_for(waiting, std::chrono::seconds(20), [&] { return done; }))
            return;
        fired = true;
        const int pipe = ::open(QFile::encodeName(storePath()).constData(), O_WRONLY | O_NONBLOCK);
        if (pipe >= 0) {
            ASSERT_GT(::write(pipe, "not a store", 11), 0);
            ::close(pipe);
        }
    });
    reopen();
    // Read before the watchdog is signalled, so the deadline covers the whole open.
    const bool opened = store().managedContext() != nullptr;
    {
        // done is set under the lock so the wait predicate cannot miss it between its check and
        // its sleep.
        std::lock_guard<std::mutex> guard(lock);
        done = true;
    }
    finished.notify_one();
    // fired is read only after join, so it needs no lock.
    watchdog.join();
    EXPECT_FALSE(fired) << "the store waited on the pipe";
    EXPECT_TRUE(opened);
    EXPECT_EQ(store().notice(), ProgressNotice::damagedKeptAside);
    const QStringList copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1);
    const QFileInfo kept(folder().filePath(copies.first()));
    // The kept entry still exists but is not a regular file, which shows the pipe itself was
    // renamed rather than copied.
    EXPECT_TRUE(kept.exists() && !kept.isFile()) << "the pipe itself, moved";
    EXPECT_TRUE(answer(kanaItem()));
}

// Two programs with one data folder, started together, both make the store:
// whichever comes second finds it made, and both answers are kept.
TEST_F(ProgressStoreFileTest, TwoProgramsMakingTheStoreAtOnceBothRecord) {
    // Twelve rounds give the race several chances; each round uses its own folder, so no round
    // sees a store left by another.
    for (int round = 0; round < 12; ++round) {
        const QString path = folder().filePath(QStringLiteral("together-%1/Kana.sqlite").arg(round));
        // The latch releases both threads only after each has built its VLDataManager, so their
        // first record calls start together.
        std::latch start(2);
        const auto program = [&] {
            // Each program has its own console, so a failure message shows only that program's
            // lines.
            StoreConsole ownConsole;
            VLDataManager own(path, vl::Clock::system(), ownConsole);
            start.arrive_and_wait();
            EXPECT_TRUE(own.record(kanaItem(), AnswerStatus::right, 1.0, std::nullopt));
            EXPECT_FALSE(ownConsole.contains("Unresolved error")) << ownConsole.lines.join('\n').toStdString();
        };
        std::thread first(program);
        std::thread second(program);
        first.join();
        second.join();
        StoreConnection made;
        ASSERT_TRUE(made.open(path));
        // Two rows mean neither program lost the other's answer; no damaged copy means neither
        // took the half-made store for damage.
        EXPECT_EQ(made.intOf("SELECT count(*) FROM KanaTrain"), 2) << "round " << round;
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({"*.damaged-*"}, QDir::Files).size(), 0);
    }
}

}  // namespace
