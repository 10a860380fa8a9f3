/*
 * Tests makeReviewQuestions, which turns KanaStatus records into review questions: a choice
 * question for each usable record, plus a spelling question unless the record is mastered. For
 * words, the kind comes from the record. For kana, it can also come from the scripts the learner
 * has learned. Choices are drawn from the kana's lesson group. Records whose kana, word or kind
 * cannot be resolved yield nothing. The last test feeds a real store's due records through the
 * same path.
 */
#include "QuestionRoundFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::IsEmpty;

// Builds a status with only the fields the review builder reads; dates and word id keep their
// defaults.
KanaStatus record(const QString& row, const QString& section, qint32 category, qint32 sourceKind, qint32 targetKind,
                  qint16 skillLevel) {
    KanaStatus status;
    status.kanaRow = row;
    status.kanaSection = section;
    status.questionCategory = category;
    status.sourceKind = sourceKind;
    status.targetKind = targetKind;
    status.skillLevel = skillLevel;
    return status;
}

// Numeric codes as stored in KanaStatus for question category and language kind.
constexpr qint32 kanaCategory = 0;
constexpr qint32 wordCategory = 1;
constexpr qint32 romaji = 0;
constexpr qint32 hiragana = 1;
constexpr qint32 chinese = 2;
constexpr qint32 katakana = 3;

using ReviewQuestionsTest = QuestionRoundFixture;

TEST_F(ReviewQuestionsTest, EachRecordGivesAChoiceAndASpellingUnlessItIsMastered) {
    struct Case {
        const char* what;
        KanaStatus status;
        // Learned in hiragana, in katakana.
        bool hiraganaLearned;
        bool katakanaLearned;
        QStringList questions;
    };
    // Skill level 2 counts as mastered and drops the spelling question. An unknown kind on a kana
    // falls back to hiragana even when only katakana is learned, while an unknown kind on a word
    // gives nothing.
    const Case cases[] = {
        {"kana, weak", record("a", "origin", kanaCategory, romaji, hiragana, 0), false, false,
         {"choice a romaji>hiragana", "spell a hiragana>romaji"}},
        {"kana, mastered", record("a", "origin", kanaCategory, romaji, hiragana, 2), false, false,
         {"choice a romaji>hiragana"}},
        {"kana learned in one script keeps its kind", record("a", "origin", kanaCategory, romaji, katakana, 1), true, false,
         {"choice a romaji>katakana", "spell a katakana>romaji"}},
        {"kana with an unknown kind", record("a", "k", kanaCategory, romaji, 9, 0), false, true,
         {"choice ka romaji>hiragana", "spell ka hiragana>romaji"}},
        {"kana in a kind without choices", record("a", "origin", kanaCategory, romaji, romaji, 0), true, false, {}},
        {"word, weak", record("u", "origin", wordCategory, romaji, katakana, 0), false, false,
         {"choice word:ushi romaji>katakana", "spell word:ushi romaji>katakana"}},
        {"word, mastered", record("a", "origin", wordCategory, chinese, hiragana, 2), false, false,
         {"choice word:ai chinese>hiragana"}},
        {"word with an unknown kind", record("a", "origin", wordCategory, romaji, 12, 0), false, false, {}},
        {"word of a kana without words in the kind", record("ya", "k", wordCategory, romaji, hiragana, 0), false, false, {}},
        {"other category", record("a", "origin", 2, romaji, hiragana, 0), false, false, {}},
        {"kana the content no longer has", record("zz", "gone", kanaCategory, romaji, hiragana, 0), false, false, {}},
        {"word of a kana the content no longer has", record("zz", "gone", wordCategory, romaji, hiragana, 0), false, false,
         {}},
    };
    for (const Case& c : cases) {
        // Finds the record's kana by row and section and sets its learned flags first, since they
        // steer which script a kana is reviewed in. Records naming no known kana skip this step.
        const KanaData* kanaOfRecord = nullptr;
        for (const KanaData& candidate : brain->allKanaData()) {
            if (candidate.row == c.status.kanaRow && candidate.section == c.status.kanaSection)
                kanaOfRecord = &candidate;
        }
        if (kanaOfRecord) {
            kanaOfRecord->setHiraganaLearned(c.hiraganaLearned);
            kanaOfRecord->setKatakanaLearned(c.katakanaLearned);
        }
        const QList<Question> round = sets->makeReviewQuestions({c.status});
        EXPECT_EQ(describe(round), c.questions) << c.what;
        // Option lists must be well formed in every case.
        EXPECT_TRUE(soundChoices(round)) << c.what;
    }
    // Across the whole table, this error line is logged exactly once.
    EXPECT_EQ(console.printed.count("create choice question error"), 1);
}

TEST_F(ReviewQuestionsTest, RecordsAreAskedInTheOrderGiven) {
    const QList<KanaStatus> records{record("u", "origin", wordCategory, romaji, katakana, 2),
                                    record("a", "origin", kanaCategory, romaji, hiragana, 2),
                                    record("i", "origin", kanaCategory, romaji, katakana, 2)};
    // Output follows input order, whatever the category or kind.
    EXPECT_EQ(describe(sets->makeReviewQuestions(records)),
              QStringList({"choice word:ushi romaji>katakana", "choice a romaji>hiragana", "choice i romaji>katakana"}));
    EXPECT_THAT(sets->makeReviewQuestions({}), IsEmpty());
}

TEST_F(ReviewQuestionsTest, AKanaLearnedInBothScriptsIsReviewedInEitherAtRandom) {
    // Both flags are on for ka and the record's kind is romaji, so the script comes from the
    // learned flags.
    setLearned("ka", true, true);
    QMap<QString, int> kinds;
    // Over forty seeds both scripts must appear, and no third kind may.
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        reseed(seed);
        const QList<Question> round = sets->makeReviewQuestions({record("a", "k", kanaCategory, romaji, romaji, 2)});
        ASSERT_EQ(round.size(), 1);
        EXPECT_TRUE(soundOptions(round.first()));
        ++kinds[kindName(round.first().targetKind)];
    }
    EXPECT_EQ(kinds.keys(), QStringList({"hiragana", "katakana"}));
}

TEST_F(ReviewQuestionsTest, ChoicesComeFromTheKanasLessonGroup) {
    QSet<QString> group;
    // The katakana of every kana in ya's lesson group.
    for (const KanaData& member : kana("ya").sameGroupKanas(brain->allKanaData()))
        group.insert(member.katakana);
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        reseed(seed);
        // Row "a", section "y" names ya. Each question has three fake answers, and the first two
        // option texts must come from the group.
        const QList<Question> round = sets->makeReviewQuestions({record("a", "y", kanaCategory, romaji, katakana, 2)});
        ASSERT_EQ(round.size(), 1);
        EXPECT_TRUE(soundOptions(round.first()));
        ASSERT_EQ(round.first().fakeAnswers.size(), 3);
        const QStringList options = optionTexts(round.first());
        EXPECT_TRUE(group.contains(options[0]) && group.contains(options[1])) << options.join(",").toStdString();
    }
}

TEST_F(ReviewQuestionsTest, DueRecordsOfTheStoreBecomeTheirQuestions) {
    ASSERT_TRUE(answer(TrainingItem{"a", "k", kanaCategory, std::nullopt, 0, romaji, hiragana}));
    clock.advance(10);
    ASSERT_TRUE(answer(TrainingItem{"i", "origin", wordCategory, 2, 0, romaji, hiragana}, AnswerStatus::wrong, 1.0, 2.0));
    // Each first answer is due 300 s after it was given, so at 310 s both are due. The expected
    // list puts the word first and gives it no spelling question.
    clock.advance(300);
    const std::optional<QList<KanaStatus>> due = VLDataManager::fetchDueKanaStatuses();
    ASSERT_TRUE(due);
    EXPECT_EQ(describe(sets->makeReviewQuestions(*due)),
              QStringList({"choice word:ie romaji>hiragana", "choice ka romaji>hiragana", "spell ka hiragana>romaji"}));
}

}  // namespace
