/*
 * Checks the session services over a real SQLite progress store in a temporary directory. Each
 * test builds a data manager on the store path with the system clock and a recording console, then
 * wraps it with the kana data loaded from the bundled database. recordTraining tells whether an
 * answer was stored. takeProgressNotice hands out a pending user-facing notice and leaves none
 * behind, which is why a second call right after comes back empty. StoreFileFaults switches a
 * simulated full disk on and off under the same directory.
 */
#include "MemoSessionCoreServices.h"
#include "PracticeTestQuestions.h"
#include "RecordingConsole.h"
#include "StoreFileFaults.h"

#include <KanaBrain.h>
#include <ProgressSchema.h>
#include <Resources.h>
#include <StoreConnection.h>
#include <Strings.h>
#include <VLDataManager.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The session's services over a real progress store: a store written by a
// newer program records nothing, and says so once; a disk that fills is told
// at the answer that could not be stored, and again if it fills once more
// after answers were stored.

namespace {

class MemoSessionCoreServicesTest : public ::testing::Test {
protected:
    // choiceOnFirstKana takes the first kana, so an empty kana table would make every test
    // meaningless.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_NE(brain.allKanaData().size(), 0);
    }

    // Stamps the store's user_version one above the current schema version before the services
    // open it.
    void writeNewerStore() {
        StoreConnection newer;
        ASSERT_TRUE(newer.open(storePath()));
        ASSERT_TRUE(newer.exec(QStringLiteral("PRAGMA user_version = %1").arg(ProgressSchema::currentVersion() + 1)));
    }

    QString storePath() const { return dir.filePath("Kana.sqlite"); }
    // Reads the kana from the shared KanaBrain instance, not from the fixture's brain member.
    Question choiceOnFirstKana() const {
        return PracticeTestQuestions::kanaChoice("q", KanaBrain::shared().allKanaData().first());
    }

    QTemporaryDir dir;
    RecordingConsole console;
    KanaBrain brain{vl::Resources::path("kana_official", "db")};
};

TEST_F(MemoSessionCoreServicesTest, ANewerStoreRecordsNothingAndIsToldOnce) {
    writeNewerStore();
    VLDataManager store(storePath(), vl::Clock::system(), console);
    MemoSessionCoreServices services(brain, store);

    const std::optional<QString> notice = services.takeProgressNotice();
    ASSERT_TRUE(notice);
    // The notice must be a text from the string table, not the raw key.
    EXPECT_NE(*notice, "hud.progress_not_recorded") << "a text of the string table";
    EXPECT_FALSE(services.takeProgressNotice());
    EXPECT_FALSE(services.recordTraining(choiceOnFirstKana(), AnswerStatus::right, 1.0));
}

// The first store succeeds with no notice. The disk fills: the failing answer yields the disk-full
// text, and a second failure yields nothing more. A success clears the state, so the next failure
// is told again. In the end only the two successful answers are rows in KanaTrain.
TEST_F(MemoSessionCoreServicesTest, AFullDiskIsToldOnceForEachTimeItFills) {
    StoreFileFaults faults(dir.path());
    VLDataManager store(storePath(), vl::Clock::system(), console);
    MemoSessionCoreServices services(brain, store);
    EXPECT_TRUE(services.recordTraining(choiceOnFirstKana(), AnswerStatus::right, 1.0));
    EXPECT_FALSE(services.takeProgressNotice());

    faults.set(StoreFileFaults::Fault::diskFull);
    EXPECT_FALSE(services.recordTraining(choiceOnFirstKana(), AnswerStatus::right, 1.0));
    EXPECT_EQ(services.takeProgressNotice(), vl::Strings::text("hud.progress_disk_full"));
    EXPECT_FALSE(services.recordTraining(choiceOnFirstKana(), AnswerStatus::wrong, 1.0));
    EXPECT_FALSE(services.takeProgressNotice());

    faults.set(StoreFileFaults::Fault::none);
    EXPECT_TRUE(services.recordTraining(choiceOnFirstKana(), AnswerStatus::right, 1.0));
    EXPECT_FALSE(services.takeProgressNotice());
    faults.set(StoreFileFaults::Fault::diskFull);
    EXPECT_FALSE(services.recordTraining(choiceOnFirstKana(), AnswerStatus::right, 1.0));
    EXPECT_TRUE(services.takeProgressNotice());
    faults.set(StoreFileFaults::Fault::none);
    EXPECT_EQ(store.managedContext()->intOf("SELECT count(*) FROM KanaTrain"), 2);
}

TEST_F(MemoSessionCoreServicesTest, AStoreThatRecordsHasNothingToTell) {
    VLDataManager store(storePath(), vl::Clock::system(), console);
    MemoSessionCoreServices services(brain, store);
    EXPECT_FALSE(services.takeProgressNotice());
    EXPECT_TRUE(services.recordTraining(choiceOnFirstKana(), AnswerStatus::right, 1.0));
}

}  // namespace
