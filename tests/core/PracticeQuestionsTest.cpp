/*
 * Tests number, calendar and spell-training rounds from QuestionSets. Number and calendar rounds
 * are checked over many seeds against the content that brain returns, tier by tier or type by
 * type. SpellTrainingTest first records weak word answers in the store, then checks which spell
 * questions come back and in which script.
 */
#include "JapaneseFormatting.h"
#include "QuestionRoundFixture.h"

#include <QSet>
#include <gmock/gmock.h>

namespace {

using ::testing::IsEmpty;

using PracticeQuestionsTest = QuestionRoundFixture;

// Keeps the row order, which the tier check relies on only for membership.
QList<int> idsOf(const QList<NumberData>& rows) {
    QList<int> ids;
    for (const NumberData& row : rows)
        ids << row.id;
    return ids;
}

TEST_F(PracticeQuestionsTest, NumberRoundAsksEachTierInTurnWithDistractorsOfItsOwnTier) {
    const QList<NumberData> rows = brain->fetchNumberData();
    ASSERT_EQ(rows.size(), 34);
    struct Tier {
        qsizetype first;
        qsizetype count;
        qsizetype asked;
    };
    // Tiers over the 34 rows: rows 0–10 ask 5, rows 11–20 ask 3, rows 21–28 ask 3 and rows 29–33
    // ask 5, so 5+3+3+5 = 16 questions.
    const Tier tiers[] = {{0, 11, 5}, {11, 10, 3}, {21, 8, 3}, {29, 5, 5}};
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        reseed(seed);
        const QList<Question> round = sets->makeNumberQuestions();
        ASSERT_EQ(round.size(), 16);
        // next walks the round in step with the tiers, so the round must ask the tiers in this
        // order.
        qsizetype next = 0;
        for (const Tier& tier : tiers) {
            const QList<NumberData> tierRows = rows.mid(tier.first, tier.count);
            QSet<QString> tierReadings;
            for (const NumberData& row : tierRows)
                tierReadings.insert(japaneseSpellOut(row.number));
            QSet<int> asked;
            for (qsizetype i = 0; i < tier.asked; ++i, ++next) {
                const Question& question = round[next];
                const NumberData* row = question.data<NumberData>();
                ASSERT_TRUE(row);
                EXPECT_TRUE(idsOf(tierRows).contains(row->id)) << "question " << next << " is on row " << row->id;
                asked.insert(row->id);
                EXPECT_EQ(describe(question), "choice number:" + QString::number(row->number) + " hiragana>chinese");
                EXPECT_EQ(question.answer->text, japaneseSpellOut(row->number));
                EXPECT_TRUE(soundOptions(question));
                EXPECT_EQ(question.fakeAnswers.size(), 3);
                // Every option must be a reading from the same tier as the asked row.
                for (const QString& text : optionTexts(question))
                    EXPECT_TRUE(tierReadings.contains(text)) << text.toStdString();
            }
            EXPECT_EQ(asked.size(), tier.asked) << "rows of one tier are asked once";
        }
    }
}

TEST_F(PracticeQuestionsTest, ANumberWithTwoReadingsIsNeverItsOwnDistractor) {
    const QList<NumberData> rows = brain->fetchNumberData();
    const QList<NumberData> tier = rows.mid(0, 11);
    // The loop skips every row whose number is not 4; each matching row is tested against its own
    // first tier.
    for (const NumberData& four : tier) {
        if (four.number != 4)
            continue;
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            reseed(seed);
            const Question question = sets->makeNumberQuestion(four, tier);
            EXPECT_TRUE(soundOptions(question)) << "row " << four.id;
            EXPECT_EQ(question.fakeAnswers.size(), 3);
        }
    }
}

TEST_F(PracticeQuestionsTest, CalendarRoundAsksThreeDaysThreeMonthsThreeWeekdays) {
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        reseed(seed);
        const QList<Question> round = sets->makeCalenderQuestions();
        ASSERT_EQ(round.size(), 9);
        QList<int> types;
        QSet<int> ids;
        for (const Question& question : round) {
            const CalenderData* day = question.data<CalenderData>();
            ASSERT_TRUE(day);
            types << day->type;
            ids.insert(day->id);
            EXPECT_EQ(describe(question), "choice calender:" + QString::number(day->id) + " hiragana>chinese");
            EXPECT_EQ(question.answer->text, day->kanji);
            EXPECT_TRUE(soundOptions(question));
            EXPECT_EQ(question.fakeAnswers.size(), 3);
            for (const CalenderData& other : brain->calenderData()) {
                if (optionTexts(question).contains(other.kanji)) {
                    EXPECT_EQ(other.type, day->type) << other.kanji.toStdString();
                }
            }
        }
        // Types come in fixed blocks of three: 0, then 1, then 2.
        EXPECT_EQ(types, QList<int>({0, 0, 0, 1, 1, 1, 2, 2, 2}));
        EXPECT_EQ(ids.size(), 9);
    }
}

TEST_F(PracticeQuestionsTest, SmallContentGivesShorterRoundsWithoutFailing) {
    const FixtureDatabase small = FixtureDatabase::fromFixtures({"content_schema.sql", "content_small.sql"});
    KanaBrain smallBrain(small.path(), *random, console);
    QuestionSets smallSets(smallBrain, *random, ids, console);

    const QList<Question> numbers = smallSets.makeNumberQuestions();
    // A three-row first tier gives three questions, each with the two other rows as its only
    // distractors.
    ASSERT_EQ(numbers.size(), 3) << "the first tier holds three rows";
    for (const Question& question : numbers) {
        EXPECT_TRUE(soundOptions(question));
        EXPECT_EQ(question.fakeAnswers.size(), 2);
    }

    QList<qsizetype> calenderOptions;
    for (const Question& question : smallSets.makeCalenderQuestions())
        calenderOptions << question.fakeAnswers.size();
    // Each type offers fakes only of its own type: two days give one fake each, two months one
    // each, and a lone weekday none.
    EXPECT_EQ(calenderOptions, QList<qsizetype>({1, 1, 1, 1, 0})) << "two days, two months, one weekday";
}

// Word answers for `count` kanas, one weak status each.
class SpellTrainingTest : public QuestionRoundFixture {
protected:
    // count may not exceed the 12 listed romaji; each kana records its first hiragana word, and
    // the clock moves one second between answers.
    void answerWords(qsizetype count) {
        const QStringList romaji{"a", "i", "u", "e", "o", "ka", "ki", "shi", "ya", "yu", "yo", "wa"};
        for (const KanaData& kana : kanas(romaji.first(count))) {
            const qint32 word = brain->fetchWords(kana.index, false, LangKind::hiragana).first().id;
            ASSERT_TRUE(answer(TrainingItem{kana.row, kana.section, 1, word, 0, 0, 1}));
            clock.advance(1);
        }
    }
};

TEST_F(SpellTrainingTest, TakesEveryWeakWordUpToTenInShuffledOrder) {
    struct Case {
        qsizetype weak;
        qsizetype asked;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{10, 10}, Case{11, 10}, Case{12, 10}}) {
        // Statuses are cleared for each case so weak words do not carry over between cases.
        ASSERT_TRUE(store().managedContext()->exec("DELETE FROM KanaStatus"));
        answerWords(c.weak);
        QSet<QStringList> orders;
        for (std::uint64_t seed = 0; seed < 10; ++seed) {
            reseed(seed);
            const QList<Question> round = sets->makeSpellTrainingQuestions();
            ASSERT_EQ(round.size(), c.asked) << c.weak << " weak words";
            const QStringList lines = describe(round);
            EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), c.asked);
            for (const QString& line : lines)
                EXPECT_TRUE(line.startsWith("spell word:") && line.endsWith(" romaji>hiragana")) << line.toStdString();
            orders.insert(lines);
        }
        // With one or two questions few orders exist, so spread is checked only above two.
        if (c.asked > 2) {
            EXPECT_GT(orders.size(), 5) << c.weak << " weak words come in many orders";
        }
    }
}

TEST_F(SpellTrainingTest, EachWeakWordIsSpelledInTheScriptItWasPractisedIn) {
    ASSERT_TRUE(answer(TrainingItem{"u", "origin", 1, 38, 0, 0, 3}));
    ASSERT_TRUE(answer(TrainingItem{"a", "origin", 1, 1, 0, 2, 1}));
    ASSERT_TRUE(answer(TrainingItem{"o", "origin", 1, 27, 0, 0, 3}));
    ASSERT_TRUE(answer(TrainingItem{"e", "origin", 1, 26, 0, 0, 9}));
    ASSERT_TRUE(answer(TrainingItem{"a", "k", 1, 4, 0, 0, 1}));
    const QStringList lines = describe(sets->makeSpellTrainingQuestions());
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()),
              QSet<QString>({"spell word:ushi romaji>katakana", "spell word:ai chinese>hiragana",
                             "spell word:kasa romaji>hiragana"}))
        << "no katakana word of o, no kind 9, a word spelled from the kana's first word";
}

TEST_F(SpellTrainingTest, AKanaStatusAmongTheWeakWordsIsSpelledInRomaji) {
    KanaStatus status;
    status.kanaRow = "i";
    status.kanaSection = "s";
    status.targetKind = 3;
    QList<Question> questions;
    // Three calls with different skill levels and target kinds together append just one question.
    sets->appendKanaSpellQuestion(kana("shi"), status, questions);
    status.skillLevel = 2;
    sets->appendKanaSpellQuestion(kana("shi"), status, questions);
    status.skillLevel = 0;
    status.targetKind = -1;
    sets->appendKanaSpellQuestion(kana("shi"), status, questions);
    EXPECT_EQ(describe(questions), QStringList{"spell shi katakana>romaji"});
}

TEST_F(SpellTrainingTest, AFailedFetchGivesAnEmptyRound) {
    // Renaming the column makes the weak-word fetch fail, and the round comes back empty instead
    // of erroring.
    ASSERT_TRUE(store().managedContext()->exec("ALTER TABLE KanaStatus RENAME COLUMN skillLevel TO skill"));
    EXPECT_THAT(sets->makeSpellTrainingQuestions(), IsEmpty());
    EXPECT_TRUE(console.printed.contains("there is no spell trainning"));
}

}  // namespace
