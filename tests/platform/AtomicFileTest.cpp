/*
 * Tests AtomicFile, which replaces or creates a file whole or leaves the old one untouched. Each
 * test works in its own temporary folder. put and read bypass AtomicFile, and entries lists what
 * the folder holds, system entries such as FIFOs included, to catch leftover files.
 * AtomicFile::ScopedFaults injects a full disk after a byte count, a failing sync or a failing
 * rename while it lives, so failures can be forced at each point of a write.
 */
#include "QtPrinters.h"
#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using vl::AtomicFile;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name = QStringLiteral("standard.json")) const { return dir.filePath(name); }

    static void put(const QString& file, const QByteArray& content) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    static QByteArray read(const QString& file) {
        QFile in(file);
        // A file that cannot be opened reads as a marker unlike any test content, so the
        // comparison fails visibly.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    }

    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }

    QTemporaryDir dir;
    // The old content is short JSON and the new content is 300 bytes, so any partial write of the
    // new content differs from the old file.
    const QByteArray oldContent = R"({"a_hiragana_learned": true, "VLBaselineTime": 1.25})";
    const QByteArray newContent = QByteArray(300, 'n');
};

TEST_F(AtomicFileTest, ReplacesAndCreatesWholeLeavingNothingBeside) {
    put(path(), oldContent);
    ASSERT_TRUE(AtomicFile::replace(path(), newContent));
    EXPECT_EQ(read(path()), newContent);

    ASSERT_TRUE(AtomicFile::replace(path("new.json"), oldContent));
    EXPECT_EQ(read(path("new.json")), oldContent);
    // Only the two targets exist afterwards; no temporary file is left beside them.
    EXPECT_EQ(entries(), QStringList({"new.json", "standard.json"}));
}

// A disk that fills at any point of the write, or a sync or rename that
// fails, leaves the old file byte for byte and no temporary file.
TEST_F(AtomicFileTest, AFailureAtAnyPointKeepsTheOldFileWhole) {
    put(path(), oldContent);
    std::vector<AtomicFile::Faults> faults;
    // One fault per byte offset from 0 to 299, so the disk fills before each possible byte of the
    // new content.
    for (qint64 offset = 0; offset < newContent.size(); ++offset)
        faults.push_back({offset, false, false});
    // Here bytesUntilFull is -1 while syncFails, then renameFails, is set, so each of those steps
    // fails on its own.
    faults.push_back({-1, true, false});
    faults.push_back({-1, false, true});
    for (const AtomicFile::Faults& fault : faults) {
        SCOPED_TRACE(testing::Message() << "full after " << fault.bytesUntilFull << " bytes, sync fails "
                                        << fault.syncFails << ", rename fails " << fault.renameFails);
        // The faults last only for this iteration.
        const AtomicFile::ScopedFaults disk(fault);
        QString error;
        EXPECT_FALSE(AtomicFile::replace(path(), newContent, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(read(path()), oldContent);
        EXPECT_EQ(entries(), QStringList({"standard.json"}));
    }
    // With no faults active the same replace succeeds, which shows the failed attempts left
    // nothing in the way.
    ASSERT_TRUE(AtomicFile::replace(path(), newContent)) << "space is back";
    EXPECT_EQ(read(path()), newContent);
}

TEST_F(AtomicFileTest, KeepsTheOldFilesPermissionsAndALinkToIt) {
    put(path("real.json"), oldContent);
    ASSERT_EQ(::chmod(QFile::encodeName(path("real.json")).constData(), 0640), 0);
    // standard.json becomes a link to real.json, which has mode 0640.
    ASSERT_TRUE(QFile::link(path("real.json"), path()));

    ASSERT_TRUE(AtomicFile::replace(path(), newContent));
    // Replacing writes through the link: the link stays, and its target takes the new content and
    // keeps its mode.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(read(path("real.json")), newContent);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("real.json")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A folder or a FIFO where the file should be is refused at once: nothing
// opens the FIFO, so nothing waits for a writer that never comes.
TEST_F(AtomicFileTest, RefusesWhatIsNotARegularFile) {
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    // Each refusal comes back with this exact error, and both entries are left where they were.
    for (const QString name : {"folder", "fifo"}) {
        QString error;
        EXPECT_FALSE(AtomicFile::replace(path(name), newContent, &error)) << name.toStdString();
        EXPECT_EQ(error, "not a regular file") << name.toStdString();
    }
    EXPECT_EQ(entries(), QStringList({"fifo", "folder"}));
}

// The signal handler's way: whole or nothing, and never through a file that
// already stands at the temporary name.
TEST_F(AtomicFileTest, CreatesFromASignalHandlerWholeOrNotAtAll) {
    const QByteArray target = QFile::encodeName(path("crash.txt"));
    // The temporary name is the target name plus .partial.
    const QByteArray temporary = target + ".partial";
    const auto create = [&] {
        return AtomicFile::createInSignalHandler(target.constData(), temporary.constData(), newContent.constData(),
                                                 std::size_t(newContent.size()));
    };
    // No old file exists here, so after any fault the folder must be empty.
    std::vector<AtomicFile::Faults> faults{{-1, true, false}, {-1, false, true}};
    for (qint64 offset = 0; offset < newContent.size(); ++offset)
        faults.push_back({offset, false, false});
    for (const AtomicFile::Faults& fault : faults) {
        const AtomicFile::ScopedFaults disk(fault);
        EXPECT_FALSE(create()) << fault.bytesUntilFull;
        EXPECT_EQ(entries(), QStringList());
    }
    // A file already standing at the temporary name makes creation fail and is left untouched.
    put(QFile::decodeName(temporary), oldContent);
    EXPECT_FALSE(create());
    EXPECT_EQ(read(QFile::decodeName(temporary)), oldContent);
    ASSERT_TRUE(QFile::remove(QFile::decodeName(temporary)));

    // Once that file is gone, creation succeeds and only the target remains.
    ASSERT_TRUE(create());
    EXPECT_EQ(read(path("crash.txt")), newContent);
    EXPECT_EQ(entries(), QStringList{"crash.txt"});
}

TEST_F(AtomicFileTest, AMissingFolderIsAnError) {
    QString error;
    // The parent folder is not created; the call fails with an error.
    EXPECT_FALSE(AtomicFile::replace(path("absent/standard.json"), newContent, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
