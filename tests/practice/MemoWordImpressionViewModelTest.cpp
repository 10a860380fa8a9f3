/*
 * Checks how MemoWordImpressionViewModel::fillContent turns a word impression question into page
 * content. When there is kanji it leads with the hiragana under it, and the meaning is joined onto
 * the note in the panel. Without kanji the kana leads, with the romaji under it. A missing note
 * hides the panel, and a missing or non-word question leaves every field unset.
 */
#include "MemoWordImpressionViewModel.h"
#include "PracticeTestQuestions.h"

#include <gtest/gtest.h>

using namespace PracticeTestQuestions;

namespace {

// The same text in all three language variants makes the result independent of the interface
// language; the scene fields let the test check that they pass through.
KanaWord apple() {
    KanaWord w;
    w.kanji = QStringLiteral("林檎");
    w.hiragana = QStringLiteral("りんご");
    w.romaji = QStringLiteral("ringo");
    w.meaning = w.meaningEN = w.meaningTC = QStringLiteral("apple");
    w.significance = w.significanceEN = w.significanceTC = QStringLiteral("often written in kana");
    w.hasScene = true;
    w.sceneName = QStringLiteral("ringo");
    return w;
}

// Katakana only, with no kanji or hiragana and no scene, so it takes the branch where kana leads.
KanaWord banana() {
    KanaWord w;
    w.katakana = QStringLiteral("バナナ");
    w.romaji = QStringLiteral("banana");
    w.meaning = w.meaningEN = w.meaningTC = QStringLiteral("banana");
    w.significance = w.significanceEN = w.significanceTC = QStringLiteral("from English");
    return w;
}

// Every case wraps the word in a word-category impression with id "1".
MemoWordImpressionContent fill(const KanaWord& word) {
    return MemoWordImpressionViewModel::fillContent(impression("1", QuestionCategory::word, word));
}

TEST(MemoWordImpressionViewModelTest, KanjiLeadAndTheMeaningGoesIntoThePanelBeforeTheNote) {
    const MemoWordImpressionContent content = fill(apple());
    EXPECT_EQ(content.romaji, "ringo");
    EXPECT_EQ(content.mainText, "林檎");
    EXPECT_EQ(content.subText, "りんご");
    EXPECT_EQ(content.subTextKind, vl::TextKind::japanese);
    // Meaning, then " - ", then the note, in one string.
    EXPECT_EQ(content.significance, "apple - often written in kana");
    EXPECT_FALSE(content.originHidden);
    EXPECT_TRUE(content.hasScene);
    EXPECT_EQ(content.sceneName, "ringo");
}

TEST(MemoWordImpressionViewModelTest, WithoutKanjiTheMeaningGoesUnderTheKanaAndTheNoteStandsAlone) {
    KanaWord onlyKatakana = banana();
    MemoWordImpressionContent content = fill(onlyKatakana);
    EXPECT_EQ(content.mainText, "バナナ");
    EXPECT_EQ(content.subText, "banana");
    // The romaji is interface text, unlike the Japanese reading under kanji.
    EXPECT_EQ(content.subTextKind, vl::TextKind::interface);
    EXPECT_EQ(content.significance, "from English");

    // When both kana are present and there is no kanji, hiragana takes the lead over katakana.
    KanaWord withHiragana = banana();
    withHiragana.hiragana = QStringLiteral("ばなな");
    content = fill(withHiragana);
    EXPECT_EQ(content.mainText, "ばなな");
    EXPECT_EQ(content.subText, "banana");

    // Kanji without hiragana leaves the line under it empty, and a word with no writing at all
    // gets an empty main text.
    KanaWord kanjiAlone = apple();
    kanjiAlone.hiragana.reset();
    EXPECT_EQ(fill(kanjiAlone).subText, "");
    KanaWord nothingWritten = banana();
    nothingWritten.katakana.reset();
    EXPECT_EQ(fill(nothingWritten).mainText, "");
}

TEST(MemoWordImpressionViewModelTest, AWordWithoutANoteInTheLanguageShownHidesThePanel) {
    KanaWord noNote = apple();
    // All three variants are cleared so the note is gone whatever table is active, and
    // significance ends up unset rather than empty.
    noNote.significance.reset();
    noNote.significanceEN.reset();
    noNote.significanceTC.reset();
    EXPECT_TRUE(fill(noNote).originHidden);
    EXPECT_FALSE(fill(noNote).significance);
}

TEST(MemoWordImpressionViewModelTest, NoWordLeavesThePageAsItIs) {
    // Neither a missing question nor a number question sets mainText, and the flags stay at false.
    EXPECT_FALSE(MemoWordImpressionViewModel::fillContent(std::nullopt).mainText);
    const MemoWordImpressionContent other =
        MemoWordImpressionViewModel::fillContent(impression("1", QuestionCategory::number, NumberData()));
    EXPECT_FALSE(other.mainText);
    EXPECT_FALSE(other.originHidden);
    EXPECT_FALSE(other.hasScene);
}

}  // namespace
