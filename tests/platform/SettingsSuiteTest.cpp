#include "QtPrinters.h"
#include "AtomicFile.h"
#include "Clock.h"
#include "SettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using vl::SettingsSuite;

namespace {

// What the suites tell the learner, from whichever thread tells it.
class ToldProblems {
public:
    ToldProblems() {
        SettingsSuite::setProblemHandler(
            [this](const SettingsSuite& suite, SettingsSuite::Problem problem, const QString&) {
                const std::lock_guard lock(m_mutex);
                m_told << (problem == SettingsSuite::Problem::damaged ? "damaged " : "notSaved ") + suite.filePath();
            });
    }
    ~ToldProblems() { SettingsSuite::setProblemHandler(nullptr); }
    QStringList told() const {
        const std::lock_guard lock(m_mutex);
        return m_told;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_told;
};

// Runs `work` on a thread of its own and says whether it ended before the
// deadline, so that a hang fails the test instead of holding it up. What the
// work touches must outlive it: a hung thread is left behind. The work is
// dropped before it is said to have ended, so that what it captured (a
// suite's last owner, say) is never let go of on this thread afterwards.
bool endsWithin(std::chrono::seconds deadline, std::function<void()> work) {
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> done = ended->get_future();
    std::thread([ended, work = std::move(work)]() mutable {
        work();
        work = nullptr;
        ended->set_value();
    }).detach();
    return done.wait_for(deadline) == std::future_status::ready;
}

constexpr std::chrono::seconds deadline{30};

class SettingsSuiteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path() const { return dir.path() + "/velmoranth/standard.json"; }

    void writeFile(const QByteArray& content) {
        QDir().mkpath(dir.path() + "/velmoranth");
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray readFile(const QString& name) const {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(SettingsSuiteTest, AbsentAndWrongTypeReadAsNone) {
    writeFile(R"({"text": "yes", "count": 3, "ratio": 0.5, "flag": true, "ids": [1, 2], "mixed": [1, "2"]})");
    SettingsSuite suite(path());

    EXPECT_FALSE(suite.contains("missing"));
    EXPECT_FALSE(suite.object("missing").isValid());
    EXPECT_FALSE(suite.boolValue("missing"));
    EXPECT_FALSE(suite.intValue("missing"));

    EXPECT_FALSE(suite.boolValue("text"));
    EXPECT_FALSE(suite.intValue("text"));
    EXPECT_FALSE(suite.doubleValue("text"));
    EXPECT_FALSE(suite.stringValue("count"));
    EXPECT_FALSE(suite.intValue("ratio"));
    EXPECT_FALSE(suite.intValue("flag"));
    EXPECT_FALSE(suite.doubleValue("flag"));
    EXPECT_FALSE(suite.intListValue("count"));
    EXPECT_FALSE(suite.intListValue("mixed"));

    EXPECT_EQ(suite.stringValue("text"), "yes");
    EXPECT_EQ(suite.intValue("count"), 3);
    EXPECT_EQ(suite.doubleValue("count"), 3.0);
    EXPECT_EQ(suite.doubleValue("ratio"), 0.5);
    EXPECT_EQ(suite.boolValue("flag"), true);
    EXPECT_EQ(suite.intListValue("ids"), (QList<int>{1, 2}));
}

TEST_F(SettingsSuiteTest, NumbersZeroAndOneReadAsBool) {
    writeFile(R"({"one": 1, "zero": 0, "oneDouble": 1.0, "two": 2, "half": 0.5})");
    SettingsSuite suite(path());
    EXPECT_EQ(suite.boolValue("one"), true);
    EXPECT_EQ(suite.boolValue("zero"), false);
    EXPECT_EQ(suite.boolValue("oneDouble"), true);
    EXPECT_FALSE(suite.boolValue("two"));
    EXPECT_FALSE(suite.boolValue("half"));
}

TEST_F(SettingsSuiteTest, StoredJsonKeepsEachValuesType) {
    SettingsSuite suite(path());
    suite.setBool("flag", true);
    suite.setInt("count", 4);
    suite.setDouble("seconds", 2.0);
    suite.setString("version", "1.0");
    suite.setIntList("ids", {3, 1});
    ASSERT_TRUE(suite.flush());

    const QByteArray text = readFile(path());
    EXPECT_TRUE(text.contains(R"("flag": true)")) << text.constData();
    EXPECT_TRUE(text.contains(R"("count": 4)")) << text.constData();
    EXPECT_TRUE(text.contains(R"("seconds": 2.0)")) << text.constData();

    SettingsSuite reread(path());
    EXPECT_EQ(reread.boolValue("flag"), true);
    EXPECT_EQ(reread.intValue("count"), 4);
    EXPECT_FALSE(reread.intValue("seconds"));
    EXPECT_EQ(reread.doubleValue("seconds"), 2.0);
    EXPECT_EQ(reread.stringValue("version"), "1.0");
    EXPECT_EQ(reread.intListValue("ids"), (QList<int>{3, 1}));
}

TEST_F(SettingsSuiteTest, SecondReaderSeesTheWritersValuesAfterReload) {
    SettingsSuite writer(path());
    SettingsSuite reader(path());
    writer.setIntList("UserLearningWords", {7, 9});
    EXPECT_FALSE(reader.intListValue("UserLearningWords"));

    writer.flush();
    reader.reload();
    EXPECT_EQ(reader.intListValue("UserLearningWords"), (QList<int>{7, 9}));

    writer.remove("UserLearningWords");
    writer.flush();
    reader.reload();
    EXPECT_FALSE(reader.contains("UserLearningWords"));
}

TEST_F(SettingsSuiteTest, WritesReplaceTheFileWholeAndLeaveNoTemporaries) {
    SettingsSuite suite(path());
    for (int i = 0; i < 20; ++i)
        suite.setInt("count", i);
    ASSERT_TRUE(suite.flush());
    const QStringList entries = QDir(dir.path() + "/velmoranth").entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(entries, QStringList({"standard.json", "standard.json.lock"}));
    EXPECT_TRUE(QJsonDocument::fromJson(readFile(path())).isObject());
}

// Storing a value the suite already holds leaves the file alone, so a
// screen that saves its state on every appearance costs no write; a new
// value or a new type is written as before.
TEST_F(SettingsSuiteTest, StoringTheSameValueAgainWritesNothing) {
    SettingsSuite suite(path());
    suite.setInt("VLLastTabIndex", 2);
    suite.flush();
    ASSERT_TRUE(QFile::remove(path()));
    suite.setInt("VLLastTabIndex", 2);
    suite.flush();
    EXPECT_FALSE(QFile::exists(path()));
    suite.setDouble("VLLastTabIndex", 2.0);
    suite.flush();
    EXPECT_TRUE(QFile::exists(path()));
    ASSERT_TRUE(QFile::remove(path()));
    suite.setInt("VLLastTabIndex", 3);
    suite.flush();
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(SettingsSuiteTest, BatchWritesItsChangesOnceWhenTheOutermostBatchGoes) {
    SettingsSuite writer(path());
    writer.setBool("kept", true);
    writer.flush();
    SettingsSuite reader(path());
    {
        SettingsSuite::Batch batch(writer);
        writer.setBool("kept", false);
        {
            SettingsSuite::Batch inner(writer);
            writer.setInt("count", 2);
        }
        writer.remove("missing");
        writer.setString("text", "new");
        writer.flush();
        reader.reload();
        EXPECT_EQ(reader.boolValue("kept"), true);
        EXPECT_FALSE(reader.contains("count"));
        EXPECT_EQ(writer.intValue("count"), 2);
    }
    writer.flush();
    reader.reload();
    EXPECT_EQ(reader.boolValue("kept"), false);
    EXPECT_EQ(reader.intValue("count"), 2);
    EXPECT_EQ(reader.stringValue("text"), "new");
}

TEST_F(SettingsSuiteTest, DamagedFileIsKeptAsideAndDefaultsStart) {
    const QByteArray damaged = R"({"VLLastTabIndex": 2, "VLFirst)";
    writeFile(damaged);
    vl::ManualClock clock(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));

    SettingsSuite suite(path(), clock);
    EXPECT_FALSE(suite.contains("VLLastTabIndex"));
    const QString aside = path() + ".damaged-20240506-070809";
    EXPECT_EQ(readFile(aside), damaged);
    EXPECT_FALSE(QFile::exists(path()));

    suite.setInt("VLLastTabIndex", 1);
    suite.flush();
    EXPECT_EQ(SettingsSuite(path()).intValue("VLLastTabIndex"), 1);
    EXPECT_EQ(readFile(aside), damaged);
}

TEST_F(SettingsSuiteTest, FileThatIsNotAnObjectCountsAsDamaged) {
    writeFile("[1, 2]");
    vl::ManualClock clock;
    SettingsSuite first(path(), clock);
    writeFile("");
    SettingsSuite second(path(), clock);
    const QStringList kept = QDir(dir.path() + "/velmoranth").entryList({"standard.json.damaged-*"}, QDir::Files);
    EXPECT_EQ(kept.size(), 2) << kept.join(", ").toStdString();
}

// The program, a second copy of it and the desktop widget may all write one
// suite: each write lays its own changes over what the others wrote.
TEST_F(SettingsSuiteTest, WritersInOtherProcessesLoseNothing) {
    SettingsSuite mine(path());
    mine.setBool("mine.first", true);

    std::vector<std::unique_ptr<QProcess>> writers;
    for (const char* prefix : {"a.", "b."}) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(SETTINGS_WRITER, {path(), prefix, "150"});
    }
    for (int n = 0; n < 50; ++n)
        mine.setInt("mine." + QString::number(n), n);
    for (const auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(60000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
    // Read once before the writers ran, this suite still must not write over them.
    mine.setBool("mine.last", true);
    ASSERT_TRUE(mine.flush());

    const SettingsSuite merged(path());
    for (const QString prefix : {"a.", "b."}) {
        for (int n = 0; n < 150; ++n)
            EXPECT_EQ(merged.intValue(prefix + QString::number(n)), n) << (prefix + QString::number(n)).toStdString();
    }
    for (int n = 0; n < 50; ++n)
        EXPECT_EQ(merged.intValue("mine." + QString::number(n)), n);
    EXPECT_EQ(merged.boolValue("mine.first"), true);
    EXPECT_EQ(merged.boolValue("mine.last"), true);
    EXPECT_EQ(mine.intValue("a.149"), 149) << "the merged values are this suite's too";

    // A removal travels like a change: it does not come back from the file.
    mine.remove("a.0");
    mine.flush();
    EXPECT_FALSE(SettingsSuite(path()).contains("a.0"));
    EXPECT_EQ(SettingsSuite(path()).intValue("b.0"), 0);
}

// A folder that cannot be written (here: a file stands where the folder
// should be; root writes anywhere else) fails every save. The failure is
// told once per run of failures; the changes are kept and saved, all of
// them, with the first change that can be.
TEST_F(SettingsSuiteTest, AFailedSaveIsToldOnceAndTriedAgainWithTheNextChange) {
    const ToldProblems telling;
    const QString folder = dir.path() + "/velmoranth";
    const auto block = [&] {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    };
    block();
    SettingsSuite suite(path());
    suite.setInt("first", 1);
    suite.flush();
    suite.setBool("second", true);
    suite.remove("first");
    suite.setInt("third", 3);
    EXPECT_FALSE(suite.flush());
    EXPECT_EQ(telling.told(), QStringList{"notSaved " + path()});
    EXPECT_TRUE(suite.isUnsaved());
    EXPECT_EQ(suite.intValue("third"), 3) << "the values live on in memory";

    ASSERT_TRUE(QFile::remove(folder));
    suite.setInt("fourth", 4);
    EXPECT_TRUE(suite.flush());
    EXPECT_FALSE(suite.isUnsaved());
    const SettingsSuite saved(path());
    EXPECT_FALSE(saved.contains("first"));
    EXPECT_EQ(saved.boolValue("second"), true);
    EXPECT_EQ(saved.intValue("third"), 3);
    EXPECT_EQ(saved.intValue("fourth"), 4);

    ASSERT_TRUE(QDir(folder).removeRecursively());
    block();
    suite.setInt("fifth", 5);
    suite.flush();
    EXPECT_EQ(telling.told(), QStringList({"notSaved " + path(), "notSaved " + path()}))
        << "a new failure after a save is told again";
}

// The widget reads the program's suite: whatever it meets, the file and the
// folder stay exactly as the program left them (no copy aside, no lock file).
TEST_F(SettingsSuiteTest, ReadOnlySuiteNeverChangesTheFile) {
    for (const QByteArray& content : {QByteArray(R"({"VLLastTabIndex": 2, "VLFirst)"), QByteArray(R"({"ids": [3, 4]})")}) {
        writeFile(content);
        auto suite = SettingsSuite::openReadOnly(path());
        ASSERT_TRUE(suite->isReadOnly());
        suite->setIntList("ids", {9});
        suite->remove("ids");
        suite->reload();
        EXPECT_EQ(readFile(path()), content);
        EXPECT_EQ(QDir(dir.path() + "/velmoranth").entryList(QDir::Files), QStringList{"standard.json"});
    }
    EXPECT_EQ(SettingsSuite::openReadOnly(path())->intListValue("ids"), (QList<int>{3, 4}));
}

QByteArray nested(int levels) {
    return "{\"a\":" + QByteArray(levels - 1, '[') + QByteArray(levels - 1, ']') + "}";
}

// What stands at a path, to compare before and after: a FIFO is never opened.
QByteArray describe(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "<absent>";
    if (S_ISFIFO(info.st_mode))
        return "<fifo>";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct DamagedFile {
    const char* name;
    const char* suite;
    QByteArray content;  // empty with `fifo`
    bool fifo = false;
};

// Files a crash, a bad disk, another program or a curious learner can leave.
// The widget host reads such a file as empty and leaves it as it is; the
// program keeps it aside, starts from its defaults, tells the learner once
// and saves the next change in a new file. Nothing crashes, nothing hangs.
TEST_F(SettingsSuiteTest, DamagedFilesOfEveryKindAreKeptAsideWithoutACrashOrAHang) {
    const std::vector<DamagedFile> cases{
        {"number out of range", "standard", R"({"VLFirstTimeTraining":false,"anything":1e400})"},
        {"shared number out of range", "group.velmoranth.share", R"({"UserLearningWords":[1,2,3],"x":1e400})"},
        {"30 000 levels deep", "standard", nested(30000)},
        {"50 000 levels deep", "group.velmoranth.share", nested(50000)},
        {"one level too deep", "standard", nested(SettingsSuite::deepestNesting + 1)},
        {"2 MB", "standard", R"({"a": ")" + QByteArray(2 * 1024 * 1024, 'x') + R"("})"},
        {"not UTF-8", "standard", "{\"a\": \"\xff\xfe\"}"},
        {"truncated", "standard", R"({"VLLastTabIndex": 2, "VLFirst)"},
        {"empty", "standard", ""},
        {"a FIFO", "standard", {}, true},
    };
    for (const DamagedFile& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const QString folder = dir.path() + "/" + damaged.name;
        const QString file = folder + "/" + damaged.suite + ".json";
        ASSERT_TRUE(QDir().mkpath(folder));
        if (damaged.fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(damaged.content);
        }
        const QByteArray before = describe(file);
        const ToldProblems telling;

        auto widgetRead = std::make_shared<std::optional<bool>>();
        ASSERT_TRUE(endsWithin(deadline, [file, widgetRead] {
            *widgetRead = SettingsSuite::openReadOnly(file)->contains("VLFirstTimeTraining");
        }));
        EXPECT_EQ(*widgetRead, false);
        EXPECT_EQ(describe(file), before) << "the widget host leaves the file to the program";
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 1);

        auto suite = std::make_shared<std::unique_ptr<SettingsSuite>>();
        ASSERT_TRUE(endsWithin(deadline, [file, suite] { *suite = std::make_unique<SettingsSuite>(file); }));
        EXPECT_FALSE((*suite)->contains("VLFirstTimeTraining"));
        EXPECT_EQ(describe(file), "<absent>");
        const QStringList aside = QDir(folder).entryList({"*.damaged-*"}, QDir::AllEntries | QDir::System);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(describe(folder + "/" + aside.first()), before) << "kept aside as it was";
        EXPECT_EQ(telling.told(), QStringList{"damaged " + file});

        (*suite)->setBool("VLFirstTimeTraining", false);
        ASSERT_TRUE((*suite)->flush());
        EXPECT_EQ(SettingsSuite(file).boolValue("VLFirstTimeTraining"), false);
        EXPECT_EQ(telling.told().size(), 1) << "told once";
    }
}

TEST_F(SettingsSuiteTest, FilesWithinTheLimitsAreRead) {
    writeFile(nested(SettingsSuite::deepestNesting));
    EXPECT_TRUE(SettingsSuite(path()).contains("a"));
    const QByteArray opening = R"({"a": ")";
    writeFile(opening + QByteArray(SettingsSuite::largestFile - opening.size() - 2, 'x') + R"("})");
    EXPECT_EQ(SettingsSuite(path()).stringValue("a")->size(), SettingsSuite::largestFile - opening.size() - 2);
}

// Another process holds the file's lock for as long as it likes (as a slow
// disk would hold a write): changes go on at once, readers of this suite
// see them at once, and they reach the file when the lock is let go.
TEST_F(SettingsSuiteTest, AChangeNeverWaitsForTheDisk) {
    writeFile(R"({"1_a_hiragana_learned": true})");
    const int lock = ::open(QFile::encodeName(path() + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    auto suite = std::make_shared<SettingsSuite>(path());
    ASSERT_TRUE(endsWithin(deadline, [suite] {
        for (int tab = 0; tab < 5; ++tab)
            suite->setInt("VLLastTabIndex", tab);
        suite->setBool("1_i_hiragana_learned", true);
    }));
    EXPECT_EQ(suite->intValue("VLLastTabIndex"), 4);
    EXPECT_EQ(SettingsSuite::openReadOnly(path())->intValue("VLLastTabIndex"), std::nullopt);

    ::close(lock);
    suite.reset();
    const SettingsSuite restarted(path());
    EXPECT_EQ(restarted.intValue("VLLastTabIndex"), 4) << "written before the suite went";
    EXPECT_EQ(restarted.boolValue("1_a_hiragana_learned"), true);
    EXPECT_EQ(restarted.boolValue("1_i_hiragana_learned"), true);
}

// A full disk at the moment the learner picks another tab: the learned
// flags are all there after a restart, and the next change saves them with it.
TEST_F(SettingsSuiteTest, LearnedFlagsSurviveAFullDiskAndARestart) {
    const QByteArray seeded =
        R"({"1_a_hiragana_learned": true, "1_a_katakana_learned": true, "2_k_hiragana_learned": true,)"
        R"( "VLFirstTimeTraining": false, "VLMotherLanguageResponseTime": 1.25})";
    writeFile(seeded);
    const ToldProblems telling;
    {
        const vl::AtomicFile::ScopedFaults full({0, false, false});
        SettingsSuite suite(path());
        suite.setInt("VLLastTabIndex", 3);
        EXPECT_FALSE(suite.flush());
    }
    EXPECT_EQ(readFile(path()), seeded);
    EXPECT_EQ(telling.told(), QStringList{"notSaved " + path()});

    SettingsSuite restarted(path());
    for (const char* flag : {"1_a_hiragana_learned", "1_a_katakana_learned", "2_k_hiragana_learned"})
        EXPECT_EQ(restarted.boolValue(flag), true) << flag;
    EXPECT_EQ(restarted.boolValue("VLFirstTimeTraining"), false);
    EXPECT_EQ(restarted.doubleValue("VLMotherLanguageResponseTime"), 1.25);

    restarted.setInt("VLLastTabIndex", 2);
    ASSERT_TRUE(restarted.flush());
    const SettingsSuite again(path());
    EXPECT_EQ(again.intValue("VLLastTabIndex"), 2);
    EXPECT_EQ(again.boolValue("2_k_hiragana_learned"), true);
}

TEST(SettingsSuitePaths, SuitesLiveUnderTheConfigFolder) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    EXPECT_EQ(SettingsSuite::suitePath("standard"), config + "/velmoranth/standard.json");
    EXPECT_EQ(SettingsSuite::standard().filePath(), config + "/velmoranth/standard.json");
    ASSERT_NE(SettingsSuite::sharedGroup(), nullptr);
    EXPECT_EQ(SettingsSuite::sharedGroup()->filePath(), config + "/velmoranth/group.velmoranth.share.json");
}

TEST(SettingsSuitePaths, TestsCanHandInTheirOwnSuites) {
    QTemporaryDir dir;
    SettingsSuite standard(dir.path() + "/s.json");
    SettingsSuite shared(dir.path() + "/g.json");
    SettingsSuite::setStandardForTesting(&standard);
    SettingsSuite::setSharedGroupForTesting(&shared);
    EXPECT_EQ(&SettingsSuite::standard(), &standard);
    EXPECT_EQ(SettingsSuite::sharedGroup(), &shared);
    SettingsSuite::setStandardForTesting(nullptr);
    SettingsSuite::setSharedGroupForTesting(nullptr);
    EXPECT_NE(&SettingsSuite::standard(), &standard);
}

}  // namespace
