#include "StoreConnection.h"
#include "VLDataManager.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Kills a child process while it records answers in a loop, at several
// moments, and checks after each kill that the file is sound and that every
// answer the child reported as recorded is there.
class DurabilityTest : public ::testing::Test {
protected:
    QString storePath() const { return m_folder.filePath(QStringLiteral("Kana.sqlite")); }

    // Starts the writer at `first` and kills it once `acknowledgements`
    // answers have been reported; returns the reported numbers.
    QSet<qint64> recordUntilKilled(qint64 first, int acknowledgements) {
        QProcess writer;
        writer.setStandardErrorFile(QProcess::nullDevice());
        writer.start(QStringLiteral(PROGRESS_WRITER), {storePath(), QString::number(first)});
        EXPECT_TRUE(writer.waitForStarted(10000));
        QSet<qint64> acknowledged;
        while (acknowledged.size() < acknowledgements && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(10000);
            while (writer.canReadLine() && acknowledged.size() < acknowledgements)
                acknowledged.insert(writer.readLine().trimmed().toLongLong());
        }
        writer.kill();
        writer.waitForFinished(10000);
        EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
        while (writer.canReadLine())
            acknowledged.insert(writer.readLine().trimmed().toLongLong());
        return acknowledged;
    }

    QTemporaryDir m_folder;
};

TEST_F(DurabilityTest, KilledWriterLosesNothingAcknowledged) {
    ASSERT_TRUE(m_folder.isValid());
    QSet<qint64> acknowledged;
    qint64 next = 1;
    int kills = 0;
    for (int acknowledgements : {1, 7, 23, 40, 3, 61, 12}) {
        SCOPED_TRACE(acknowledgements);
        ++kills;
        acknowledged.unite(recordUntilKilled(next, acknowledgements));

        StoreConnection check;
        ASSERT_TRUE(check.open(storePath()));
        EXPECT_EQ(check.textOf("PRAGMA integrity_check"), QStringLiteral("ok"));
        QSet<qint64> stored;
        StoreStatement times = check.prepare("SELECT responseTime FROM KanaTrain");
        while (times.step() == StoreStatement::Step::row)
            stored.insert(qint64(times.doubleColumn(0)));
        for (qint64 n : acknowledged)
            EXPECT_TRUE(stored.contains(n)) << "answer " << n << " was acknowledged but is missing";
        // Each kill may have caught one answer committed but not yet reported.
        EXPECT_LE(stored.size(), acknowledged.size() + kills);
        const qint64 statuses = check.intOf("SELECT count(*) FROM KanaStatus").value_or(-1);
        EXPECT_LE(statuses, 50 * 2);
        EXPECT_EQ(check.intOf("SELECT count(DISTINCT kanaRow || '/' || questionCategory || '/' || ifnull(wordID, '')) FROM KanaStatus"), statuses);
        next = check.intOf("SELECT max(responseTime) FROM KanaTrain").value_or(0) + 1;
    }
    VLDataManager reopened(storePath());
    ASSERT_NE(reopened.managedContext(), nullptr);
}

}  // namespace
