/*
 * Checks that syncLearningWordsToWidget copies the store's learned word ids into the shared
 * settings list under userLearningWords, and that it asks the timeline reloader for a reload. Each
 * test first seeds either the training store or the shared list. It then runs the hand-off once,
 * or repeatedly under injected file faults, and reads back both the list and timelines.reloaded. A
 * failed store read must leave the list untouched and skip the reload.
 */
#include "LearningCoreFixture.h"
#include "LearningWordsHandOff.h"
#include "UserDefaultsKeys.h"

#include <AtomicFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class LearningWordsHandOffTest : public LearningCoreFixture {
protected:
    // An empty optional means the key is absent, so comparing with QList<int>{} checks that an
    // empty list was really written.
    std::optional<QList<int>> widgetWords() { return shared().intListValue(UserDefaultsKeys::userLearningWords); }
};

TEST_F(LearningWordsHandOffTest, HandOffWritesTheWordBookAndAsksForAReload) {
    // Each training is stamped one clock second after the previous one; here the expected list
    // keeps the recording order 4, 2, 1.
    for (int id : {4, 2, 1}) {
        clock.advance(1);
        ASSERT_TRUE(store().recordTraining(wordQuestion(id), AnswerStatus::right, 1.0));
    }
    syncLearningWordsToWidget();
    EXPECT_EQ(widgetWords(), (QList<int>{4, 2, 1}));
    EXPECT_EQ(timelines.reloaded, QStringList{"com.velmoranth.word"});
}

TEST_F(LearningWordsHandOffTest, EmptyWordBookWritesAnEmptyListAndStillReloads) {
    // Seeding {9} first shows that an empty word book overwrites stale ids rather than leaving
    // them.
    shared().setIntList(UserDefaultsKeys::userLearningWords, {9});
    syncLearningWordsToWidget();
    EXPECT_EQ(widgetWords(), QList<int>{});
    EXPECT_EQ(timelines.reloaded.size(), 1);
}

TEST_F(LearningWordsHandOffTest, UnreadableStoreLeavesTheWidgetsListAlone) {
    shared().setIntList(UserDefaultsKeys::userLearningWords, {4, 2});
    // Renaming the column makes the store's word query fail, so the hand-off must neither
    // overwrite {4, 2} nor ask for a reload.
    ASSERT_TRUE(store().managedContext()->exec("ALTER TABLE KanaStatus RENAME COLUMN wordID TO word"));
    syncLearningWordsToWidget();
    EXPECT_EQ(widgetWords(), (QList<int>{4, 2}));
    EXPECT_TRUE(timelines.reloaded.isEmpty());
}

// An unopenable file yields a marker rather than an empty array, so it still compares unequal to
// the saved bytes.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The disk fills after any number of bytes short of the new word list: the
// file the widget reads keeps the old list whole, and the hand-off once
// there is room writes the new one.
TEST_F(LearningWordsHandOffTest, AFullDiskKeepsTheWidgetsListWholeUntilThereIsRoom) {
    shared().setIntList(UserDefaultsKeys::userLearningWords, {9});
    // Flushing puts the old list on disk before its bytes are captured as the baseline.
    ASSERT_TRUE(shared().flush());
    const QString file = shared().filePath();
    const QByteArray old = read(file);
    for (int id : {4, 2, 1}) {
        clock.advance(1);
        ASSERT_TRUE(store().recordTraining(wordQuestion(id), AnswerStatus::right, 1.0));
    }
    // offset is the number of bytes the injected fault lets through; attempts run 0, 1, 2, … until
    // one write changes the file.
    qint64 offset = 0;
    for (;; ++offset) {
        SCOPED_TRACE(testing::Message() << "full after " << offset << " bytes");
        // The fault lasts only for this iteration's scope, so the next attempt starts fresh.
        const vl::AtomicFile::ScopedFaults full({offset, false, false});
        syncLearningWordsToWidget();
        if (read(file) != old)
            break;
        // A failed write must leave no temporary file matching "*.tmp-*" beside the settings file.
        EXPECT_EQ(QDir(QFileInfo(file).path()).entryList({"*.tmp-*"}, QDir::Files), QStringList());
    }
    // At least eleven attempts (offsets 0 to 10) must have failed.
    EXPECT_GT(offset, 10);
    EXPECT_EQ(vl::SettingsSuite::openReadOnly(file)->intListValue(UserDefaultsKeys::userLearningWords),
              (QList<int>{4, 2, 1}));
    // With offset N there were N failed calls plus the one that succeeded, so N + 1 reloads are
    // expected.
    EXPECT_EQ(timelines.reloaded.size(), offset + 1) << "every hand-off still asks the widget to reload";
}

}  // namespace
