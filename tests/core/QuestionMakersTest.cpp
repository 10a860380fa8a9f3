/*
 * Tests the question makers that QuestionRoundFixture builds over the small content fixture: kana
 * choice, word choice, spell questions, learn cards and word pages. The choice tests reseed the
 * random source for 100 or 200 seeds and check every draw, so each property must hold across many
 * shuffles, not just one. optionTexts() and soundOptions() from the fixture check that options are
 * distinct, have text and are never the answer. Single-question tests pin the exact shape through
 * describe(), for example "choice shi romaji>katakana".
 */
#include "QuestionRoundFixture.h"

#include <QSet>
#include <gmock/gmock.h>

namespace {

using ::testing::IsEmpty;

using QuestionMakersTest = QuestionRoundFixture;

// Any kind other than hiragana gives the katakana text; the cases below use only these two
// scripts.
QString textIn(const KanaData& kana, LangKind kind) {
    return kind == LangKind::hiragana ? kana.hiragana : kana.katakana;
}

// For each case, the allowed option texts are the pool's and group's kanas in the asked script.
// Each of 100 seeded draws must give the asked kana as the answer, exactly c.options distractors,
// and only allowed texts.
TEST_F(QuestionMakersTest, KanaChoiceOptionsAreDistinctWithoutTheAnswerOverManyDraws) {
    struct Case {
        const char* what;
        QString asked;
        QStringList pool;
        LangKind kind;
        qsizetype options;
        // Options beyond the pool come from the kana's type group.
        QStringList group;
    };
    const QStringList origin{"a", "i", "u", "e", "o", "ka", "ki", "shi", "ya", "yu", "yo", "wa", "wo", "n"};
    // Pools with duplicates check that a kana picked in both scripts is offered only once. "lone
    // digraph" expects no distractors at all, and a group of one caps the options at 1.
    const Case cases[] = {
        {"lesson of one", "ka", {"ka"}, LangKind::hiragana, 3, origin},
        {"lesson of two", "a", {"a", "i"}, LangKind::katakana, 3, origin},
        {"lesson of three", "u", {"a", "i", "u"}, LangKind::hiragana, 3, origin},
        {"lesson of five", "e", {"a", "i", "u", "e", "o"}, LangKind::hiragana, 3, {"a", "i", "u", "o"}},
        {"picked in both scripts", "ka", {"a", "a", "ka"}, LangKind::hiragana, 3, origin},
        {"picked twice, asked in katakana", "a", {"a", "a", "ka"}, LangKind::katakana, 3, origin},
        {"small diacritic group", "ga", {"ga"}, LangKind::hiragana, 1, {"gi"}},
        {"lone digraph", "kya", {"kya"}, LangKind::katakana, 0, {}},
        {"type without a group", "vu", {"vu", "a"}, LangKind::hiragana, 1, {"a"}},
    };
    for (const Case& c : cases) {
        QSet<QString> allowed;
        for (const KanaData& kana : kanas(c.pool + c.group))
            allowed.insert(textIn(kana, c.kind));
        // Collects distractor texts over all seeds for the coverage check after the loop.
        QSet<QString> seen;
        for (std::uint64_t seed = 0; seed < 100; ++seed) {
            reseed(seed);
            const std::optional<Question> question =
                makers().makeKanaChoiceQuestion(kana(c.asked), kanas(c.pool), c.kind);
            ASSERT_TRUE(question) << c.what;
            EXPECT_EQ(question->answer->text, textIn(kana(c.asked), c.kind)) << c.what;
            EXPECT_TRUE(soundOptions(*question)) << c.what;
            EXPECT_EQ(question->fakeAnswers.size(), c.options) << c.what << ", seed " << seed;
            for (const QString& text : optionTexts(*question)) {
                EXPECT_TRUE(allowed.contains(text)) << c.what << ": " << text.toStdString();
                seen.insert(text);
            }
        }
        // Only groups small enough to be used up are checked. In "lesson of five", "e" is asked
        // with group a, i, u, o, so the 100 draws of three must between them show all four.
        if (c.options == 3 && c.group.size() < 5) {
            EXPECT_EQ(seen.size(), c.group.size()) << c.what << ": every candidate turns up";
        }
    }
}

// Asks romaji shi and expects katakana シ, with no alternate answer, no response time yet, and an
// index from the fixture's "q" identifiers.
TEST_F(QuestionMakersTest, KanaChoiceQuestionAsksTheKanaFromRomaji) {
    const std::optional<Question> question =
        makers().makeKanaChoiceQuestion(kana("shi"), kanas({"a", "shi"}), LangKind::katakana);
    ASSERT_TRUE(question);
    EXPECT_EQ(describe(*question), "choice shi romaji>katakana");
    EXPECT_EQ(question->category, QuestionCategory::kana);
    EXPECT_EQ(question->answer->text, "シ");
    EXPECT_EQ(question->answer->alterdAnswer, std::nullopt);
    EXPECT_EQ(question->answer->type, AnswerType::text);
    EXPECT_FALSE(question->showOrigin);
    EXPECT_FALSE(question->responseTime);
    EXPECT_TRUE(question->index.startsWith("q"));

    // Romaji, chinese and english targets make no kana choice question, and romaji gives no
    // options.
    for (LangKind kind : {LangKind::romaji, LangKind::chinese, LangKind::english})
        EXPECT_FALSE(makers().makeKanaChoiceQuestion(kana("a"), kanas({"a", "i"}), kind)) << kindName(kind).toStdString();
    EXPECT_THAT(makers().makeKanaChoiceOptions(LangKind::romaji, kanas({"a", "i"}), kana("a")), IsEmpty());
}

QList<KanaWord> wordsOf(KanaBrain& brain, const KanaData& kana, LangKind kind) {
    return brain.fetchWords(kana.index, false, kind);
}

// Distractors must not share a spelling with any of the asked kana's own words in that script.
// Full cases always get three; the others may get fewer, but never more.
TEST_F(QuestionMakersTest, WordChoiceOptionsAreOtherKanasWordsSpelledApartFromTheAnswer) {
    struct Case {
        QString kana;
        LangKind kind;
        // Whether every batch of ten words holds three usable ones.
        bool full;
    };
    const Case cases[] = {
        {"i", LangKind::hiragana, true},  {"u", LangKind::hiragana, true},  {"shi", LangKind::hiragana, true},
        {"n", LangKind::hiragana, true},  {"i", LangKind::katakana, true},  {"u", LangKind::katakana, true},
        {"a", LangKind::hiragana, false}, {"a", LangKind::katakana, false}, {"ka", LangKind::katakana, false},
    };
    for (const Case& c : cases) {
        QSet<QString> ownSpellings;
        // The spellings of all the kana's words, not only the asked word, are forbidden as
        // distractors.
        for (const KanaWord& own : wordsOf(*brain, kana(c.kana), c.kind))
            ownSpellings.insert(*(c.kind == LangKind::hiragana ? own.hiragana : own.katakana));
        for (std::uint64_t seed = 0; seed < 100; ++seed) {
            reseed(seed);
            // The first word listed is the one asked on each seed.
            const KanaWord word = wordsOf(*brain, kana(c.kana), c.kind).first();
            const Question question = makers().makeWordChoiceQuestion(kana(c.kana), word, LangKind::romaji, c.kind);
            const std::string what = c.kana.toStdString() + " in " + kindName(c.kind).toStdString();
            EXPECT_TRUE(soundOptions(question)) << what;
            if (c.full) {
                EXPECT_EQ(question.fakeAnswers.size(), 3) << what << ", seed " << seed;
            }
            EXPECT_LE(question.fakeAnswers.size(), 3) << what;
            for (const QString& text : optionTexts(question))
                EXPECT_FALSE(ownSpellings.contains(text)) << what << ": spelled like its own word " << text.toStdString();
        }
    }
}

// Word 40 is asked 200 times. The distractor ことば6 must never appear, because it reads like the
// answer, while more than six distinct other texts must still turn up.
TEST_F(QuestionMakersTest, WordChoiceNeverOffersAWordThatReadsLikeTheAnswer) {
    const KanaWord alike = brain->fetchAllWords({40}).first();
    QSet<QString> seen;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        reseed(seed);
        const Question question = makers().makeWordChoiceQuestion(kana("ka"), alike, LangKind::romaji,
                                                                   LangKind::hiragana);
        for (const QString& text : optionTexts(question))
            seen.insert(text);
    }
    EXPECT_FALSE(seen.contains("ことば6")) << "reads \"kotoba6\" too";
    EXPECT_GT(seen.size(), 6) << "other words still come";
}

// Word 4 asked in katakana gives カメラ, and word 2 asked in hiragana gives いえ. A chinese target asks
// for the katakana, which word 2 lacks, so the answer has no text and there are no distractors.
TEST_F(QuestionMakersTest, WordChoiceQuestionAsksTheWordInTheRoundsScript) {
    const KanaWord camera = brain->fetchAllWords({4}).first();
    const Question katakana = makers().makeWordChoiceQuestion(kana("ka"), camera, LangKind::romaji, LangKind::katakana);
    EXPECT_EQ(describe(katakana), "choice word:kamera romaji>katakana");
    EXPECT_EQ(katakana.category, QuestionCategory::word);
    EXPECT_EQ(katakana.answer->text, "カメラ");
    EXPECT_FALSE(katakana.showOrigin);

    const KanaWord house = brain->fetchAllWords({2}).first();
    EXPECT_EQ(makers().makeWordChoiceQuestion(kana("i"), house, LangKind::hiragana, LangKind::hiragana).answer->text,
              "いえ");
    const Question chinese = makers().makeWordChoiceQuestion(kana("i"), house, LangKind::romaji, LangKind::chinese);
    EXPECT_EQ(chinese.answer->text, std::nullopt) << "other kinds ask the katakana, which the word lacks";
    EXPECT_THAT(chinese.fakeAnswers, IsEmpty());
}

// Spell questions reverse the direction: they show the script and expect romaji, with "si"
// accepted as an alternate spelling of shi.
TEST_F(QuestionMakersTest, SpellQuestionsAndPagesCarryTheirKinds) {
    const Question kanaSpell = makers().makeKanaSpellQuestion(kana("shi"), LangKind::katakana);
    EXPECT_EQ(describe(kanaSpell), "spell shi katakana>romaji");
    EXPECT_EQ(kanaSpell.answer->text, "shi");
    EXPECT_EQ(kanaSpell.answer->alterdAnswer, "si");
    EXPECT_THAT(kanaSpell.fakeAnswers, IsEmpty());

    const KanaWord camera = brain->fetchAllWords({4}).first();
    const Question wordSpell = makers().makeWordSpellQuestion(kana("ka"), camera, LangKind::romaji, LangKind::katakana);
    EXPECT_EQ(describe(wordSpell), "spell word:kamera romaji>katakana");
    EXPECT_EQ(wordSpell.category, QuestionCategory::word);
    EXPECT_EQ(wordSpell.answer->text, "カメラ");

    struct CardCase {
        LangKind kind;
        const char* described;
    };
    // Learn cards show the origin and carry no answer; a chinese kind is described as hiragana.
    for (const CardCase& c : {CardCase{LangKind::katakana, "impression a romaji>katakana"},
                              CardCase{LangKind::hiragana, "impression a romaji>hiragana"},
                              CardCase{LangKind::chinese, "impression a romaji>hiragana"}}) {
        const Question card = makers().makeLearnCard(c.kind, kana("a"));
        EXPECT_EQ(describe(card), c.described);
        EXPECT_TRUE(card.showOrigin);
        EXPECT_FALSE(card.answer);
    }
    // The word page is described with hiragana even though romaji was passed.
    const Question page = makers().makeWordImpression(camera, LangKind::romaji);
    EXPECT_EQ(describe(page), "impression word:kamera romaji>hiragana") << "the word page keeps hiragana";
    EXPECT_TRUE(page.showOrigin);

    // The three questions made above must carry three distinct indexes.
    QSet<QString> indexes;
    for (const Question& made : {kanaSpell, wordSpell, page})
        indexes.insert(made.index);
    EXPECT_EQ(indexes.size(), 3) << "a fresh identity each";
}

}  // namespace
