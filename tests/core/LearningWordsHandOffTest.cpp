#include "LearningCoreFixture.h"
#include "LearningWordsHandOff.h"
#include "UserDefaultsKeys.h"

namespace {

class LearningWordsHandOffTest : public LearningCoreFixture {
protected:
    std::optional<QList<int>> widgetWords() { return shared().intListValue(UserDefaultsKeys::userLearningWords); }
};

TEST_F(LearningWordsHandOffTest, HandOffWritesTheWordBookAndAsksForAReload) {
    for (int id : {4, 2, 1}) {
        clock.advance(1);
        ASSERT_TRUE(store().recordTraining(wordQuestion(id), AnswerStatus::right, 1.0));
    }
    syncLearningWordsToWidget();
    EXPECT_EQ(widgetWords(), (QList<int>{4, 2, 1}));
    EXPECT_EQ(timelines.reloaded, QStringList{"com.velmoranth.word"});
}

TEST_F(LearningWordsHandOffTest, EmptyWordBookWritesAnEmptyListAndStillReloads) {
    shared().setIntList(UserDefaultsKeys::userLearningWords, {9});
    syncLearningWordsToWidget();
    EXPECT_EQ(widgetWords(), QList<int>{});
    EXPECT_EQ(timelines.reloaded.size(), 1);
}

TEST_F(LearningWordsHandOffTest, UnreadableStoreLeavesTheWidgetsListAlone) {
    shared().setIntList(UserDefaultsKeys::userLearningWords, {4, 2});
    ASSERT_TRUE(store().managedContext()->exec("ALTER TABLE KanaStatus RENAME COLUMN wordID TO word"));
    syncLearningWordsToWidget();
    EXPECT_EQ(widgetWords(), (QList<int>{4, 2}));
    EXPECT_TRUE(timelines.reloaded.isEmpty());
}

}  // namespace
