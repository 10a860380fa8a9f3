#include "QtPrinters.h"
#include "Clock.h"
#include "SettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using vl::SettingsSuite;

namespace {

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

    reader.reload();
    EXPECT_EQ(reader.intListValue("UserLearningWords"), (QList<int>{7, 9}));

    writer.remove("UserLearningWords");
    reader.reload();
    EXPECT_FALSE(reader.contains("UserLearningWords"));
}

TEST_F(SettingsSuiteTest, WritesReplaceTheFileWholeAndLeaveNoTemporaries) {
    SettingsSuite suite(path());
    for (int i = 0; i < 20; ++i)
        suite.setInt("count", i);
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
    ASSERT_TRUE(QFile::remove(path()));
    suite.setInt("VLLastTabIndex", 2);
    EXPECT_FALSE(QFile::exists(path()));
    suite.setDouble("VLLastTabIndex", 2.0);
    EXPECT_TRUE(QFile::exists(path()));
    ASSERT_TRUE(QFile::remove(path()));
    suite.setInt("VLLastTabIndex", 3);
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(SettingsSuiteTest, BatchWritesItsChangesOnceWhenTheOutermostBatchGoes) {
    SettingsSuite writer(path());
    writer.setBool("kept", true);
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
        reader.reload();
        EXPECT_EQ(reader.boolValue("kept"), true);
        EXPECT_FALSE(reader.contains("count"));
        EXPECT_EQ(writer.intValue("count"), 2);
    }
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
    EXPECT_FALSE(SettingsSuite(path()).contains("a.0"));
    EXPECT_EQ(SettingsSuite(path()).intValue("b.0"), 0);
}

// A folder that cannot be written (here: a file stands where the folder
// should be; root writes anywhere else) fails every save. The failure is
// told once per run of failures; the changes are kept and saved, all of
// them, with the first change that can be.
TEST_F(SettingsSuiteTest, AFailedSaveIsToldOnceAndTriedAgainWithTheNextChange) {
    QStringList told;
    SettingsSuite::setSaveFailureHandler([&](const SettingsSuite& suite, const QString&) { told << suite.filePath(); });
    const QString folder = dir.path() + "/velmoranth";
    const auto block = [&] {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    };
    block();
    SettingsSuite suite(path());
    suite.setInt("first", 1);
    suite.setBool("second", true);
    suite.remove("first");
    suite.setInt("third", 3);
    EXPECT_EQ(told, QStringList{path()});
    EXPECT_TRUE(suite.isUnsaved());
    EXPECT_EQ(suite.intValue("third"), 3) << "the values live on in memory";

    ASSERT_TRUE(QFile::remove(folder));
    suite.setInt("fourth", 4);
    EXPECT_FALSE(suite.isUnsaved());
    const SettingsSuite saved(path());
    EXPECT_FALSE(saved.contains("first"));
    EXPECT_EQ(saved.boolValue("second"), true);
    EXPECT_EQ(saved.intValue("third"), 3);
    EXPECT_EQ(saved.intValue("fourth"), 4);

    ASSERT_TRUE(QDir(folder).removeRecursively());
    block();
    suite.setInt("fifth", 5);
    EXPECT_EQ(told, QStringList({path(), path()})) << "a new failure after a save is told again";
    SettingsSuite::setSaveFailureHandler(nullptr);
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
