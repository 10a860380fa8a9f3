#include "PowerCutVfs.h"
#include "StoreConnection.h"
#include "VLDataManager.h"

#include <Clock.h>
#include <Console.h>

#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SilentConsole : public vl::Console {
public:
    void print(const QString&) override {}
    void log(const QString&) override {}
};

// Records answers until the power goes out and gives the numbers of those
// acknowledged before that; answer n carries the response time n.
QSet<qint64> recordUntilThePowerGoes(PowerCutVfs& disk, const QString& storePath, qint64 first, int writes) {
    SilentConsole console;
    VLDataManager store(storePath, vl::Clock::system(), console);
    disk.cutPowerAfter(writes);
    QSet<qint64> acknowledged;
    for (qint64 n = first; !disk.isCut(); ++n) {
        // Word answers go to one of the three words of their kana, each with a review record of its own.
        const TrainingItem item{QStringLiteral("r%1").arg(n % 50), QStringLiteral("s"), qint32(n % 2),
                                n % 2 ? std::optional<qint32>(qint32(n % 6)) : std::nullopt, 0, 1, 0};
        const bool recorded = store.record(item, n % 3 ? AnswerStatus::right : AnswerStatus::wrong, double(n), 2.0);
        // What the program was told after the cut it never saw: the machine was off.
        if (recorded && !disk.isCut())
            acknowledged.insert(n);
    }
    return acknowledged;
}

// The power goes out after a varying number of writes (between two answers,
// or in the middle of one); after each restart the file is sound and holds
// every answer acknowledged before the cut. A store that returns before its
// commit is synced fails here, where killing a process would not show it.
TEST(PowerCutTest, EveryAcknowledgedAnswerSurvivesAPowerCut) {
    // The store's folder is real (the program makes it); its files live on the test's disk.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString storePath = folder.filePath(QStringLiteral("Kana.sqlite"));
    PowerCutVfs disk;
    QSet<qint64> acknowledged;
    qint64 next = 1;
    for (int writes : {1, 3, 8, 21, 40, 77, 5, 150, 13, 300}) {
        SCOPED_TRACE(writes);
        acknowledged.unite(recordUntilThePowerGoes(disk, storePath, next, writes));
        disk.restart();

        StoreConnection check;
        ASSERT_TRUE(check.open(storePath));
        ASSERT_EQ(check.textOf("PRAGMA integrity_check"), QStringLiteral("ok"));
        QSet<qint64> stored;
        StoreStatement times = check.prepare("SELECT responseTime FROM KanaTrain");
        while (times.step() == StoreStatement::Step::row)
            stored.insert(qint64(times.doubleColumn(0)));
        for (qint64 n : acknowledged)
            EXPECT_TRUE(stored.contains(n)) << "answer " << n << " was acknowledged before the cut but is missing";
        // A cut while the first store was made may leave no tables at all, and then nothing was acknowledged.
        if (check.intOf("SELECT count(*) FROM sqlite_master WHERE name = 'KanaStatus'") == 1) {
            const std::optional<qint64> statuses = check.intOf("SELECT count(*) FROM KanaStatus");
            EXPECT_EQ(check.intOf("SELECT count(DISTINCT kanaRow || '/' || questionCategory || '/' || ifnull(wordID, '')) FROM KanaStatus"),
                      statuses);
        }
        next = std::max(next, check.intOf("SELECT max(responseTime) FROM KanaTrain").value_or(0) + 1);
    }
    EXPECT_GT(acknowledged.size(), 20) << "the cuts came late enough to record answers";
    VLDataManager reopened(storePath);
    EXPECT_NE(reopened.managedContext(), nullptr);
}

}  // namespace
