#include "QuestionRoundFixture.h"
#include "Resources.h"

#include <QSet>

namespace {

// Rounds over the content database the program ships.
class ContentQuestionsTest : public QuestionRoundFixture {
protected:
    QString contentPath() const override { return vl::Resources::path("kana_official", "db"); }

    void SetUp() override {
        ASSERT_FALSE(contentPath().isEmpty()) << "the content database is built with the program";
        QuestionRoundFixture::SetUp();
    }

    // One kana of every lesson group of the chart.
    QList<KanaData> lessonKanas() const {
        QSet<QString> groups;
        QList<KanaData> firsts;
        for (const KanaData& kana : brain->allKanaData()) {
            const QString group = (kana.section == "nn" ? "origin" : kana.section) + "/" + kana.type;
            if (!groups.contains(group)) {
                groups.insert(group);
                firsts << kana;
            }
        }
        return firsts;
    }
};

TEST_F(ContentQuestionsTest, EveryLessonOffersThreeSoundOptionsPerChoice) {
    const QList<KanaData> lessons = lessonKanas();
    ASSERT_GT(lessons.size(), 10);
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        reseed(seed);
        for (const KanaData& first : lessons) {
            for (LangKind kind : {LangKind::hiragana, LangKind::katakana}) {
                const QList<Question> round =
                    sets->makeLessonQuestions(first.sameGroupKanas(brain->allKanaData()), kind);
                ASSERT_TRUE(soundChoices(round));
                for (const Question& question : round) {
                    if (question.type == QuestionType::choice) {
                        EXPECT_EQ(question.fakeAnswers.size(), 3) << describe(question).toStdString();
                    }
                }
            }
        }
    }
}

TEST_F(ContentQuestionsTest, NumberAndCalendarRoundsAreFull) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        reseed(seed);
        const QList<Question> numbers = sets->makeNumberQuestions();
        const QList<Question> calender = sets->makeCalenderQuestions();
        ASSERT_EQ(numbers.size(), 16);
        ASSERT_EQ(calender.size(), 9);
        for (const Question& question : numbers + calender) {
            EXPECT_TRUE(soundOptions(question));
            EXPECT_EQ(question.fakeAnswers.size(), 3) << describe(question).toStdString();
        }
    }
}

}  // namespace
