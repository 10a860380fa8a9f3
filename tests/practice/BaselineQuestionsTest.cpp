#include "BaselineQuestions.h"

#include "QtPrinters.h"

#include <Strings.h>

#include <QSet>
#include <gtest/gtest.h>

namespace {

class BaselineQuestionsTest : public ::testing::Test {
protected:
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
        EXPECT_TRUE(intro.sourceText()->endsWith(QStringLiteral("：")));
        QSet<LangKind> kinds;
        for (const Question& question : makeBaselineQuestions())
            kinds << question.sourceKind << question.targetKind;
        EXPECT_TRUE(kinds.contains(c.firstKind)) << c.table;
        EXPECT_EQ(kinds.size(), 2);
    }
}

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
    EXPECT_EQ(prompts(7), prompts(7));
    QSet<QString> orders;
    for (std::uint64_t seed = 0; seed < 20; ++seed)
        orders << prompts(seed).join(',');
    EXPECT_GT(orders.size(), 10);
    QStringList sorted = prompts(3);
    sorted.sort();
    EXPECT_EQ(sorted, QStringList({"May", "be", "filled", "love", "world", "ðə"}));
}

TEST_F(BaselineQuestionsTest, WordLineListsTheSameWordsInANewOrder) {
    vl::Strings::setTableForTesting("tc");
    QSet<QString> lines;
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        vl::SeededRandom random(seed);
        const QString line = baselineWordLine(random);
        QStringList words = line.split(QStringLiteral("、"));
        words.sort();
        QStringList expected = baselineWordTable();
        expected.sort();
        EXPECT_EQ(words, expected);
        EXPECT_FALSE(line.contains(' '));
        lines << line;
    }
    EXPECT_GT(lines.size(), 1);
}

}  // namespace
