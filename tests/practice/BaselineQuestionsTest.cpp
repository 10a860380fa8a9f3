/*
 * Checks the baseline round that measures how the learner responds to their native language. The
 * interface language's string table picks an English, a Traditional or a Simplified Chinese set of
 * six words. Each set yields an intro question and six choice questions, each asked either from a
 * word to its sound or back, with three wrong options. A seeded random source decides the question
 * order and the order of the word line, and a sequential id source names the questions.
 */
#include "BaselineQuestions.h"

#include "QtPrinters.h"

#include <Strings.h>

#include <QSet>
#include <gtest/gtest.h>

namespace {

class BaselineQuestionsTest : public ::testing::Test {
protected:
    // Resetting the table after each test keeps the language set here from reaching later tests.
    void TearDown() override { vl::Strings::setTableForTesting(QString()); }
};

struct LanguageCase {
    const char* table;
    QStringList words;
    QString introStart;
    LangKind firstKind;
};

TEST_F(BaselineQuestionsTest, InterfaceLanguageChoosesTheSet) {
    const LanguageCase cases[] = {
        {"en", {"May", "the", "world", "be", "filled", "love"}, "This is a set of common words", LangKind::english},
        {"tc", {"願", "世", "界", "充", "滿", "愛"}, "這是一組常見的漢字", LangKind::chinese},
        {"base", {"愿", "世", "界", "充", "满", "爱"}, "这是一组常见的汉字", LangKind::chinese},
    };
    for (const LanguageCase& c : cases) {
        vl::Strings::setTableForTesting(c.table);
        EXPECT_EQ(baselineWordTable(), c.words) << c.table;
        const Question intro = makeBaselineIntroQuestion();
        EXPECT_EQ(intro.type, QuestionType::intro);
        EXPECT_EQ(intro.category, QuestionCategory::intro);
        EXPECT_FALSE(intro.answer);
        ASSERT_TRUE(intro.sourceText());
        EXPECT_TRUE(intro.sourceText()->startsWith(c.introStart)) << c.table;
        // The intro ends in a full-width colon in every language, the English one included.
        EXPECT_TRUE(intro.sourceText()->endsWith(QStringLiteral("：")));
        QSet<LangKind> kinds;
        for (const Question& question : makeBaselineQuestions())
            kinds << question.sourceKind << question.targetKind;
        EXPECT_TRUE(kinds.contains(c.firstKind)) << c.table;
        // Exactly two kinds appear across the round, the language's own and its sound, such as
        // chinese and pinyin.
        EXPECT_EQ(kinds.size(), 2);
    }
}

// One row of the round as the learner meets it: prompt, right answer, the
// three other options in their order, and the kinds asked from and for.
QString describe(const Question& question) {
    QStringList options;
    for (const Answer& option : question.fakeAnswers)
        options << option.text.value_or(QStringLiteral("?"));
    // Any kind other than the four named prints as its raw number, so an unexpected kind still
    // shows in a failure.
    const auto name = [](LangKind kind) {
        switch (kind) {
        case LangKind::english: return QStringLiteral("english");
        case LangKind::phonetic_symbol: return QStringLiteral("phonetic_symbol");
        case LangKind::chinese: return QStringLiteral("chinese");
        case LangKind::pinyin: return QStringLiteral("pinyin");
        default: return QString::number(kind.rawValue());
        }
    };
    // Example: "愿 -> yuan [wo,hua,yan] chinese>pinyin" means prompt 愿, answer yuan, wrong options
    // wo, hua and yan in that order, asked from chinese for pinyin. The answer must be present,
    // since it is dereferenced; a missing text prints as ?.
    return QStringLiteral("%1 -> %2 [%3] %4>%5")
        .arg(question.sourceText().value_or(QStringLiteral("?")), question.answer->text.value_or(QStringLiteral("?")),
             options.join(','), name(question.sourceKind), name(question.targetKind));
}

struct RoundCase {
    const char* table;
    QString intro;
    QStringList rows;
};

// In the English set one row asks from the sound for the word (ðə -> the). In each Chinese set
// three rows ask from pinyin for the character.
TEST_F(BaselineQuestionsTest, EachLanguageAsksItsOwnSixWordsExactly) {
    const RoundCase cases[] = {
        {"en",
         "This is a set of common words to test the benchmark of your response to your native language, they are：",
         {"May -> meɪ [ðə,wɜːld,bi] english>phonetic_symbol", "ðə -> the [May,world,be] phonetic_symbol>english",
          "be -> bi [fild,wɜːld,lʌv] english>phonetic_symbol", "world -> wɜːld [ðə,fild,lʌv] english>phonetic_symbol",
          "filled -> fild [wɜːld,meɪ,lʌv] english>phonetic_symbol", "love -> lʌv [fild,ðə,wɪθ] english>phonetic_symbol"}},
        {"tc",
         "這是一組常見的漢字，用來測試你對母語的反應基準，他們分別是：",
         {"願 -> yuan [wo,hua,yan] chinese>pinyin", "shi -> 世 [希,明,蘋] pinyin>chinese",
          "界 -> jie [ping,ming,qin] chinese>pinyin", "chong -> 充 [飯,素,晴] pinyin>chinese",
          "滿 -> man [fan,qing,guo] chinese>pinyin", "ai -> 愛 [哎,和,靜] pinyin>chinese"}},
        {"base",
         "这是一组常见的汉字，用来测试你对母语的反应基准，他们分别是：",
         {"愿 -> yuan [wo,hua,yan] chinese>pinyin", "shi -> 世 [希,明,苹] pinyin>chinese",
          "界 -> jie [ping,ming,qin] chinese>pinyin", "chong -> 充 [饭,素,晴] pinyin>chinese",
          "满 -> man [fan,qing,guo] chinese>pinyin", "ai -> 爱 [哎,和,静] pinyin>chinese"}},
    };
    for (const RoundCase& c : cases) {
        vl::Strings::setTableForTesting(c.table);
        EXPECT_EQ(makeBaselineIntroQuestion().sourceText(), c.intro) << c.table;
        QStringList rows;
        for (const Question& question : makeBaselineQuestions())
            rows << describe(question);
        // Both lists are sorted, so row order is not compared. Each row, with its options in their
        // order, must still match exactly.
        QStringList expected = c.rows;
        rows.sort();
        expected.sort();
        EXPECT_EQ(rows, expected) << c.table;
    }
}

// With a fixed seed and ids prefixed b, the round has six choice questions in the intro category.
// None shows its origin or has a sound file.
TEST_F(BaselineQuestionsTest, SixChoiceQuestionsWithThreeOtherOptionsEach) {
    vl::Strings::setTableForTesting("base");
    vl::SeededRandom random(1);
    vl::SequentialIdentifiers ids("b");
    const QList<Question> questions = makeBaselineQuestions(random, ids);
    ASSERT_EQ(questions.size(), 6);
    QSet<QString> indexes;
    for (const Question& question : questions) {
        EXPECT_EQ(question.type, QuestionType::choice);
        EXPECT_EQ(question.category, QuestionCategory::intro);
        EXPECT_FALSE(question.showOrigin);
        ASSERT_TRUE(question.answer);
        ASSERT_EQ(question.fakeAnswers.size(), 3);
        for (const Answer& option : question.fakeAnswers)
            EXPECT_NE(option.text, question.answer->text);
        EXPECT_FALSE(question.soundFileName());
        indexes << question.index;
    }
    // Set equality proves the six ids are b1 to b6, each used once.
    EXPECT_EQ(indexes, QSet<QString>({"b1", "b2", "b3", "b4", "b5", "b6"}));
}

TEST_F(BaselineQuestionsTest, OrderIsDrawnFromTheRandomSource) {
    vl::Strings::setTableForTesting("en");
    auto prompts = [](std::uint64_t seed) {
        vl::SeededRandom random(seed);
        QStringList texts;
        for (const Question& question : makeBaselineQuestions(random))
            texts << *question.sourceText();
        return texts;
    };
    // The same seed must give the same order.
    EXPECT_EQ(prompts(7), prompts(7));
    QSet<QString> orders;
    for (std::uint64_t seed = 0; seed < 20; ++seed)
        orders << prompts(seed).join(',');
    // Twenty seeds must give more than ten distinct orders, so the order follows the seed rather
    // than a fixed list.
    EXPECT_GT(orders.size(), 10);
    QStringList sorted = prompts(3);
    sorted.sort();
    // Whatever the order, the prompts are always the same six, ðə among them because that question
    // asks from the sound.
    EXPECT_EQ(sorted, QStringList({"May", "be", "filled", "love", "world", "ðə"}));
}

TEST_F(BaselineQuestionsTest, WordLineListsTheSameWordsInANewOrder) {
    vl::Strings::setTableForTesting("tc");
    QSet<QString> lines;
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        vl::SeededRandom random(seed);
        const QString line = baselineWordLine(random);
        // The line joins the words with the ideographic comma; split and sorted, it must give back
        // the word table.
        QStringList words = line.split(QStringLiteral("、"));
        words.sort();
        QStringList expected = baselineWordTable();
        expected.sort();
        EXPECT_EQ(words, expected);
        // No spaces are allowed between the Chinese words.
        EXPECT_FALSE(line.contains(' '));
        lines << line;
    }
    // Ten seeds must give at least two different lines.
    EXPECT_GT(lines.size(), 1);
}

}  // namespace
