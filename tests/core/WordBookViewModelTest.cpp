/*
 * Tests WordBookViewModel. A newly built model already holds the words answered in the word
 * category, each once, highest id first. A reload that fails keeps the words already held, and a
 * model whose load fails reports false from hasLoaded. Answers are recorded through the store, so
 * the book follows recordTraining and resetAllProgress.
 */
#include "LearningCoreFixture.h"
#include "WordBookViewModel.h"

namespace {

QList<int> idsOf(const QList<KanaWord>& words) {
    QList<int> ids;
    for (const KanaWord& word : words)
        ids.append(word.id);
    return ids;
}

class WordBookViewModelTest : public LearningCoreFixture {
protected:
    // One word-category answer per word, each against a kana of its own.
    void learn(const QList<int>& wordIDs) {
        // The clock moves one second per answer, and each answer gets a fresh row name from
        // learned, so no two answers share a kana even across calls.
        for (int id : wordIDs) {
            clock.advance(1);
            ASSERT_TRUE(answer(wordItem(id, QStringLiteral("r%1").arg(learned++))));
        }
    }
    int learned = 0;
};

TEST_F(WordBookViewModelTest, NoWordAnswersGiveAnEmptyBook) {
    ASSERT_TRUE(answer(kanaItem()));
    WordBookViewModel book;
    EXPECT_TRUE(book.hasLoaded());
    EXPECT_TRUE(book.words.isEmpty());
}

TEST_F(WordBookViewModelTest, WordsComeOnceByDescendingId) {
    // Word 12, answered twice, appears once, and 999 is answered but left out of the list.
    learn({12, 3, 20, 12, 999});
    EXPECT_EQ(idsOf(WordBookViewModel().words), (QList<int>{20, 12, 3}));
}

// Words 1 (hiragana) and 5 (katakana) both belong to あ: answering the
// katakana word must not push the hiragana one out of the book.
TEST_F(WordBookViewModelTest, WordsOfOneKanaInBothScriptsStayInTheBook) {
    ASSERT_TRUE(store().recordTraining(wordQuestion(1), AnswerStatus::right, 1.0));
    clock.advance(1);
    ASSERT_TRUE(store().recordTraining(wordQuestion(5), AnswerStatus::wrong, 1.0));
    clock.advance(1);
    ASSERT_TRUE(store().recordTraining(wordQuestion(1), AnswerStatus::right, 1.0));
    // The repeat answer on word 1 must not merge the two words of あ into one.
    EXPECT_EQ(idsOf(WordBookViewModel().words), (QList<int>{5, 1}));

    ASSERT_TRUE(store().resetAllProgress());
    EXPECT_TRUE(WordBookViewModel().words.isEmpty());
}

TEST_F(WordBookViewModelTest, UnreadableStoreKeepsTheWordsHeld) {
    learn({5, 7});
    WordBookViewModel book;
    ASSERT_EQ(idsOf(book.words), (QList<int>{7, 5}));
    // Renaming the column the loader reads makes the next load fail.
    ASSERT_TRUE(store().managedContext()->exec("ALTER TABLE KanaStatus RENAME COLUMN wordID TO word"));
    EXPECT_FALSE(book.loadWords());
    EXPECT_EQ(idsOf(book.words), (QList<int>{7, 5}));
    EXPECT_FALSE(WordBookViewModel().hasLoaded());
}

}  // namespace
