/*
 * Tests how QuestionSets builds lesson rounds and picked-kana rounds from a fixture in which a, i,
 * u and e are in different learned and answered states. Each round is turned into description
 * lines with describe and compared with an exact expected order. soundChoices is also checked for
 * every round. Reseeding the fixture's random source makes the choice options repeatable. The last
 * test relies on this to compare rounds and to check that question identities keep changing.
 */
#include "QuestionRoundFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::IsEmpty;

// a: never answered but flagged learned in both scripts; i: answered and
// learned in hiragana; u: answered, not learned; e: only a word of it was
// answered.
class LessonQuestionsTest : public QuestionRoundFixture {
protected:
    // The base SetUp must run first so the store and the sets exist before any kana is trained or
    // flagged.
    void SetUp() override {
        QuestionRoundFixture::SetUp();
        setLearned("a", true, true);
        train("i");
        setLearned("i", true, false);
        train("u");
        // ASSERT stops the test here if word 26 of e cannot be recorded, since every expected
        // round depends on it.
        ASSERT_TRUE(answer(wordItem(26, "e", "origin")));
    }
};

TEST_F(LessonQuestionsTest, EachPairStartsWithTheCardsOfWhatIsNotYetLearned) {
    struct Case {
        QStringList lesson;
        LangKind kind;
        QStringList questions;
    };
    // In the hiragana case, a gets an impression before its choice and i goes straight to a
    // choice; u and e get their impressions together. In the katakana case, i gets an impression
    // too, and word impressions stay romaji>hiragana. The romaji case gives only impressions of a
    // and e, the two kanas with no kana answer. An empty lesson gives an empty round.
    const Case cases[] = {
        {{"a", "i", "u", "e"},
         LangKind::hiragana,
         {"impression a romaji>hiragana", "choice a romaji>hiragana", "impression word:ai romaji>hiragana",
          "choice word:ai romaji>hiragana", "choice i romaji>hiragana", "impression word:ie romaji>hiragana",
          "choice word:ie romaji>hiragana", "impression u romaji>hiragana", "impression e romaji>hiragana",
          "choice u romaji>hiragana", "impression word:umi romaji>hiragana", "choice word:umi romaji>hiragana",
          "choice e romaji>hiragana", "impression word:eda romaji>hiragana", "choice word:eda romaji>hiragana"}},
        {{"a", "i", "u", "e"},
         LangKind::katakana,
         {"impression a romaji>katakana", "impression i romaji>katakana", "choice a romaji>katakana",
          "impression word:kotoba5 romaji>hiragana", "choice word:kotoba5 romaji>katakana",
          "choice i romaji>katakana", "impression word:isu romaji>hiragana", "choice word:isu romaji>katakana",
          "impression u romaji>katakana", "impression e romaji>katakana", "choice u romaji>katakana",
          "impression word:ushi romaji>hiragana", "choice word:ushi romaji>katakana", "choice e romaji>katakana",
          "impression word:eki2 romaji>hiragana", "choice word:eki2 romaji>katakana"}},
        {{"a", "i", "u", "e"},
         LangKind::romaji,
         {"impression a romaji>hiragana", "impression e romaji>hiragana"}},
        {{"ka", "ki", "shi"},
         LangKind::hiragana,
         {"impression ka romaji>hiragana", "impression ki romaji>hiragana", "choice ka romaji>hiragana",
          "impression word:kasa romaji>hiragana", "choice word:kasa romaji>hiragana", "choice ki romaji>hiragana",
          "impression word:kita romaji>hiragana", "choice word:kita romaji>hiragana", "impression shi romaji>hiragana",
          "choice shi romaji>hiragana", "impression word:shima romaji>hiragana", "choice word:shima romaji>hiragana"}},
        {{"ga", "kya"},
         LangKind::katakana,
         {"impression ga romaji>katakana", "impression kya romaji>katakana", "choice ga romaji>katakana",
          "choice kya romaji>katakana"}},
        {{}, LangKind::hiragana, {}},
    };
    for (const Case& c : cases) {
        const QList<Question> round = sets->makeLessonQuestions(kanas(c.lesson), c.kind);
        EXPECT_EQ(describe(round), c.questions) << c.lesson.join(",").toStdString() << " in "
                                                << kindName(c.kind).toStdString();
        EXPECT_TRUE(soundChoices(round));
    }
    // Checked once after the whole table, so at least one case must print this line.
    EXPECT_TRUE(console.printed.contains("just review it"));
}

TEST_F(LessonQuestionsTest, KanaChoicesDrawFromTheLessonFirst) {
    const QStringList lesson{"a", "i", "u", "e", "o"};
    QStringList lessonKana;
    for (const KanaData& kana : kanas(lesson))
        lessonKana << kana.hiragana;
    // Twenty seeds vary the drawn distractors; every kana choice must have three fakes and only
    // hiragana of this lesson as options.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        reseed(seed);
        for (const Question& question : sets->makeLessonQuestions(kanas(lesson), LangKind::hiragana)) {
            if (question.type != QuestionType::choice || question.category != QuestionCategory::kana)
                continue;
            EXPECT_EQ(question.fakeAnswers.size(), 3);
            for (const QString& text : optionTexts(question))
                EXPECT_TRUE(lessonKana.contains(text)) << text.toStdString();
        }
    }
}

TEST_F(LessonQuestionsTest, PickedKanasAlwaysGetCardsAndSpellingQuestions) {
    // a is picked once per script even though SetUp flagged it learned in both; every pick still
    // gets an impression, a choice and a spell question.
    const QList<SelectedKana> picked{{kana("a"), LangKind::hiragana},
                                     {kana("a"), LangKind::katakana},
                                     {kana("ka"), LangKind::katakana}};
    const QList<Question> round = sets->makePickedKanasQuestions(picked);
    EXPECT_EQ(describe(round),
              QStringList({"impression a romaji>hiragana", "impression a romaji>katakana",
                           "choice a romaji>hiragana", "spell a hiragana>romaji",
                           "impression word:ai romaji>hiragana", "choice word:ai romaji>hiragana",
                           "spell word:ai romaji>hiragana", "choice a romaji>katakana", "spell a katakana>romaji",
                           "impression word:kotoba5 romaji>hiragana", "choice word:kotoba5 romaji>katakana",
                           "spell word:kotoba5 romaji>katakana", "impression ka romaji>katakana",
                           "choice ka romaji>katakana", "spell ka katakana>romaji",
                           "impression word:kamera romaji>hiragana", "choice word:kamera romaji>katakana",
                           "spell word:kamera romaji>katakana"}));
    EXPECT_TRUE(soundChoices(round));
    // An empty pick list yields an empty round.
    EXPECT_THAT(sets->makePickedKanasQuestions({}), IsEmpty());
}

TEST_F(LessonQuestionsTest, TheSameSeedBuildsTheSameRoundWithFreshIdentities) {
    // Each line joins a question's description with its option texts, so a different draw of
    // distractors changes the line.
    const auto build = [this](std::uint64_t seed) {
        reseed(seed);
        QStringList lines;
        for (const Question& question : sets->makeLessonQuestions(kanas({"ka", "ki", "shi"}), LangKind::hiragana))
            lines << describe(question) + " " + optionTexts(question).join("/");
        return lines;
    };
    const QStringList first = build(11);
    EXPECT_EQ(build(11), first);
    // Seed 12 must change at least one line, which shows the seed really drives the draw.
    EXPECT_NE(build(12), first);

    QSet<QString> indexes;
    qsizetype questions = 0;
    // Reseeding to 11 twice repeats the draw, yet the indexes must not repeat: identity does not
    // come from the random source.
    for (int round = 0; round < 2; ++round) {
        reseed(11);
        for (const Question& question : sets->makeLessonQuestions(kanas({"ka", "ki"}), LangKind::hiragana)) {
            indexes.insert(question.index);
            ++questions;
        }
    }
    // The check holds only if no index occurs twice across both rounds.
    EXPECT_EQ(indexes.size(), questions) << "every question of both rounds has its own identity";
}

}  // namespace
