#include "ProgressRecords.h"
#include "ProgressSchema.h"
#include "ProgressStoreFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class ProgressStoreFileTest : public ProgressStoreFixture {
protected:
    QStringList damagedCopies() const {
        return QDir(QFileInfo(storePath()).absolutePath())
            .entryList({QStringLiteral("Kana.sqlite.damaged-*")}, QDir::Files, QDir::Name)
            .filter(QRegularExpression(QStringLiteral("\\d$")));
    }
};

TEST_F(ProgressStoreFileTest, OpeningTouchesNoFileUntilFirstUse) {
    EXPECT_FALSE(QFileInfo::exists(storePath()));
    EXPECT_TRUE(VLDataManager::fetchLearnedWordStatuses()->isEmpty());
    EXPECT_TRUE(QFileInfo::exists(storePath()));
    StoreConnection* connection = store().managedContext();
    EXPECT_EQ(connection->textOf("PRAGMA journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(connection->intOf("PRAGMA synchronous"), 2);
    EXPECT_EQ(connection->intOf("PRAGMA user_version"), ProgressSchema::currentVersion());
}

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
    console.clear();
    reopen();
    StoreConnection* connection = store().managedContext();
    ASSERT_TRUE(connection);
    EXPECT_TRUE(console.contains("upgraded the progress store from version 1"));
    EXPECT_EQ(connection->intOf("PRAGMA user_version"), ProgressSchema::currentVersion());
    EXPECT_EQ(connection->intOf("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'KanaStatusByKana'"), 1);
    const std::optional<KanaStatus> kept = VLDataManager::fetchKanaStatuses(kanaAt("a", "origin"), QuestionCategory::kana);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->cycle, 3);
    EXPECT_EQ(kept->wordID, 7);
}

TEST_F(ProgressStoreFileTest, NewerFileIsRefusedAndLeftUntouched) {
    {
        StoreConnection newer;
        ASSERT_TRUE(newer.open(storePath()));
        ASSERT_TRUE(newer.exec("PRAGMA journal_mode = WAL; CREATE TABLE Future (x); INSERT INTO Future VALUES (1);"));
        ASSERT_TRUE(newer.exec(QStringLiteral("PRAGMA user_version = %1").arg(ProgressSchema::currentVersion() + 1)));
    }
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

struct Damage {
    const char* name;
    void (*apply)(const QString& path);
};

void notADatabase(const QString& path) {
    writeFile(path, QByteArray("these are not the records you are looking for\n").repeated(200));
}

void brokenPages(const QString& path) {
    QByteArray bytes = contentsOf(path);
    ASSERT_GT(bytes.size(), 8192);
    for (qsizetype i = 4096; i < bytes.size(); i += 7)
        bytes[i] = char(0xA5);
    writeFile(path, bytes);
}

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedStoreTest : public ProgressStoreFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(answer(kanaItem(QString::number(i))));
    reopen();
    store().managedContext()->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    reopen();
    GetParam().apply(storePath());
    const QByteArray damaged = contentsOf(storePath());

    console.clear();
    reopen();
    ASSERT_NE(store().managedContext(), nullptr);
    EXPECT_TRUE(console.contains("Unresolved error "));
    EXPECT_TRUE(console.contains("There was an error creating or loading the application's saved data."));
    const QStringList copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(contentsOf(QFileInfo(storePath()).absoluteDir().filePath(copies.first())), damaged);
    EXPECT_TRUE(VLDataManager::fetchLearnedWordStatuses()->isEmpty());
    EXPECT_TRUE(answer(kanaItem()));
    EXPECT_EQ(VLDataManager::fetchTrainRecords(kanaAt("a", "origin"), QuestionCategory::kana).count, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest,
                         ::testing::Values(Damage{"NotADatabase", notADatabase}, Damage{"BrokenPages", brokenPages}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
