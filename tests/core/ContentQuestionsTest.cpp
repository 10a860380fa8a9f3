/*
 * Runs QuestionRoundFixture's rounds over the shipped content database, reseeding for each of many
 * seeds. Every lesson group's choice questions must carry three wrong answers. Kana choices must
 * never offer an option that reads like the prompt, even for tiny picked pools. Number and
 * calendar rounds must have their full size, with sound options and three fakes each.
 */
#include "QuestionRoundFixture.h"
#include "Resources.h"
#include "SelectedKana.h"

#include <QSet>

namespace {

// Rounds over the content database the program ships.
class ContentQuestionsTest : public QuestionRoundFixture {
protected:
    // Overriding the path makes the fixture's brain and question sets read the shipped database.
    QString contentPath() const override { return vl::Resources::path("kana_official", "db"); }

    void SetUp() override {
        // Asserting before the base SetUp stops the test with a clear message when the database
        // was not built.
        ASSERT_FALSE(contentPath().isEmpty()) << "the content database is built with the program";
        QuestionRoundFixture::SetUp();
    }

    // One kana of every lesson group of the chart.
    QList<KanaData> lessonKanas() const {
        QSet<QString> groups;
        QList<KanaData> firsts;
        for (const KanaData& kana : brain->allKanaData()) {
            // "nn" is folded into "origin", so the syllabic n joins the basic group instead of
            // forming a lesson of its own. Groups are section plus type.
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
    // More than ten groups guards against a chart that reads empty or as a single group.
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

// じ/ぢ read "ji" and ず/づ "zu": asked "ji", a learner could rightly pick
// either, so neither may stand beside the other, however small the pool.
TEST_F(ContentQuestionsTest, NoKanaChoiceOffersAnOptionThatReadsLikeThePrompt) {
    // Throws for a hiragana missing from the chart, so a wrong test case fails loudly.
    const auto byHiragana = [this](const QString& text) {
        for (const KanaData& kana : brain->allKanaData()) {
            if (kana.hiragana == text)
                return kana;
        }
        throw std::invalid_argument("no kana " + text.toStdString());
    };
    // Lists option texts whose kana, in hiragana or katakana, has the asked kana's romaji. For
    // example, asked じ ("ji"), an option ぢ would be listed.
    const auto readsLikeAsked = [&](const Question& question) {
        const KanaData asked = *question.data<KanaData>();
        QStringList alike;
        for (const QString& text : optionTexts(question)) {
            for (const KanaData& kana : brain->allKanaData()) {
                if ((kana.hiragana == text || kana.katakana == text) && kana.romaji == asked.romaji)
                    alike << text;
            }
        }
        return alike;
    };
    struct Case {
        const char* what;
        QStringList picked;
        LangKind kind;
    };
    const Case cases[] = {
        {"ji picked twice in hiragana", {"じ", "ぢ"}, LangKind::hiragana},
        {"zu picked twice in katakana", {"ず", "づ"}, LangKind::katakana},
        {"both pairs, hiragana", {"じ", "ぢ", "ず", "づ"}, LangKind::hiragana},
        {"one ji alone", {"ぢ"}, LangKind::katakana},
    };
    // "one ji alone" is a pool of a single kana, yet three fakes are still expected.
    for (const Case& c : cases) {
        QList<SelectedKana> picked;
        for (const QString& text : c.picked)
            picked << SelectedKana(byHiragana(text), c.kind);
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            reseed(seed);
            for (const Question& question : sets->makePickedKanasQuestions(picked)) {
                // Only kana choice questions are checked, since other categories carry different
                // options.
                if (question.type != QuestionType::choice || question.category != QuestionCategory::kana)
                    continue;
                EXPECT_EQ(question.fakeAnswers.size(), 3) << c.what << ", seed " << seed;
                EXPECT_EQ(readsLikeAsked(question), QStringList())
                    << c.what << ", seed " << seed << ": " << describe(question).toStdString();
            }
        }
    }
}

TEST_F(ContentQuestionsTest, NumberAndCalendarRoundsAreFull) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        reseed(seed);
        const QList<Question> numbers = sets->makeNumberQuestions();
        const QList<Question> calender = sets->makeCalenderQuestions();
        // Every seed must give 16 number and 9 calendar questions.
        ASSERT_EQ(numbers.size(), 16);
        ASSERT_EQ(calender.size(), 9);
        for (const Question& question : numbers + calender) {
            EXPECT_TRUE(soundOptions(question));
            EXPECT_EQ(question.fakeAnswers.size(), 3) << describe(question).toStdString();
        }
    }
}

}  // namespace
