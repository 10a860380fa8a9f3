#include "QtPrinters.h"
#include "AtomicFile.h"
#include "SettingsSuite.h"
#include "WatchedFileWidgetTimelines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using vl::AtomicFile;
using vl::SettingsSuite;

namespace {

// One file the program writes: `change(n)` makes the nth change and waits
// until it has been tried, `expectChanges(n)` checks the file holds the old
// content's worth and changes 1 to n.
struct Writer {
    std::function<void(int n)> change;
    std::function<void(int n)> expectChanges;
};

struct WrittenFile {
    const char* name;
    QString file;  // under the home folder
    QByteArray old;
    std::function<Writer(const QString& path)> writer;
};

void PrintTo(const WrittenFile& file, std::ostream* out) {
    *out << file.name;
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

const QByteArray learnedFlags =
    R"({"1_a_hiragana_learned": true, "1_a_katakana_learned": true, "VLFirstTimeTraining": false})";

// A settings suite: every change is kept until it is saved, with the flags it found.
Writer settingsWriter(const QString& path) {
    auto suite = std::make_shared<SettingsSuite>(path);
    return {[suite](int n) {
                suite->setInt("VLLastTabIndex", n);
                suite->setInt("change." + QString::number(n), n);
                suite->flush();
            },
            [path](int n) {
                const SettingsSuite saved(path);
                EXPECT_EQ(saved.boolValue("1_a_hiragana_learned"), true);
                EXPECT_EQ(saved.boolValue("1_a_katakana_learned"), true);
                EXPECT_EQ(saved.boolValue("VLFirstTimeTraining"), false);
                EXPECT_EQ(saved.intValue("VLLastTabIndex"), n);
                for (int i = 1; i <= n; ++i)
                    EXPECT_EQ(saved.intValue("change." + QString::number(i)), i) << "change " << i;
            }};
}

// A reload request: the next request after a failed one stands for both.
Writer reloadWriter(const QString& path) {
    auto timelines = std::make_shared<vl::WatchedFileWidgetTimelines>(QFileInfo(path).path());
    const QString kind = QFileInfo(path).fileName();
    return {[timelines, kind](int) { timelines->reloadTimelines(kind); },
            [path](int) {
                const QByteArray line = read(path);
                EXPECT_TRUE(line.endsWith("Z\n")) << line.constData();
                EXPECT_NE(line, "2024-05-06T07:08:09.000Z\n");
            }};
}

class FullDiskTest : public ::testing::TestWithParam<WrittenFile> {
protected:
    // A fresh home with the old file, and a writer over it.
    Writer start() {
        home = std::make_unique<QTemporaryDir>();
        const QString path = filePath();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().old);
        file.close();
        return GetParam().writer(path);
    }
    QString filePath() const { return home->filePath(GetParam().file); }
    // Besides the file itself, only a settings suite's lock file may stand there.
    QStringList strayEntries() const {
        const QFileInfo file(filePath());
        QStringList entries = QDir(file.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        entries.removeAll(file.fileName());
        entries.removeAll(file.fileName() + ".lock");
        return entries;
    }

    // A disk that fails this way for one change, then has room again. False
    // when the change fitted in the room there was.
    bool failOnceThenWrite(const AtomicFile::Faults& faults) {
        Writer writer = start();
        {
            const AtomicFile::ScopedFaults disk(faults);
            writer.change(1);
        }
        if (read(filePath()) != GetParam().old) {
            writer.expectChanges(1);
            return false;
        }
        EXPECT_EQ(strayEntries(), QStringList());
        writer.change(2);
        writer.expectChanges(2);
        EXPECT_EQ(strayEntries(), QStringList());
        return true;
    }

    std::unique_ptr<QTemporaryDir> home;
};

// The disk fills after every number of bytes short of the whole new file,
// or its sync or rename fails: the old file stays byte for byte and nothing
// is left beside it, and once there is room the next write lands with the
// failed change in it.
TEST_P(FullDiskTest, TheOldFileSurvivesAnyFailureAndTheNextWriteLandsWithEveryChange) {
    qint64 offset = 0;
    for (;; ++offset) {
        SCOPED_TRACE(testing::Message() << "full after " << offset << " bytes");
        if (!failOnceThenWrite({offset, false, false}) || HasFailure())
            break;
    }
    EXPECT_GT(offset, 10) << "the change fitted only once the disk had room for it";
    for (const AtomicFile::Faults& faults : {AtomicFile::Faults{-1, true, false}, AtomicFile::Faults{-1, false, true}}) {
        SCOPED_TRACE(testing::Message() << "sync fails " << faults.syncFails << ", rename fails " << faults.renameFails);
        EXPECT_TRUE(failOnceThenWrite(faults));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FullDiskTest,
    ::testing::Values(WrittenFile{"StandardSettings", "velmoranth/standard.json", learnedFlags, settingsWriter},
                      WrittenFile{"SharedSettings", "velmoranth/group.velmoranth.share.json", learnedFlags,
                                  settingsWriter},
                      WrittenFile{"WidgetReloadRequest", "velmoranth/widget-timelines/com.velmoranth.word",
                                  "2024-05-06T07:08:09.000Z\n", reloadWriter}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
