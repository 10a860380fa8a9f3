/*
 * Tests Question's derived values and its enums without any store or content database. It covers
 * which text a question shows in its source kind, the sound file name for each category, the
 * defaults of a new question, whether a copy is independent, the raw-value bounds of QuestionType,
 * QuestionCategory and LangKind, and LangKind's columns and titles. Small helpers build the
 * content, and question() wraps it as a choice question towards hiragana with no answer.
 */
#include "Question.h"
#include "QuestionCategory.h"
#include "QuestionType.h"
#include "Strings.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

KanaData kanaKa() {
    KanaData ka;
    ka.romaji = "ka";
    ka.hiragana = "か";
    ka.katakana = "カ";
    return ka;
}

KanaWord hiraganaWord() {
    KanaWord word;
    word.romaji = "ie";
    word.hiragana = "いえ";
    return word;
}

// The sound file name number_20.mp3 checked below shows that the 20 is the number this content
// names.
NumberData twenty() {
    return {21, 20, "にじゅう", "ni juu"};
}

CalenderData firstDay() {
    CalenderData day;
    day.id = 1;
    day.romaji = "tsuitachi";
    day.hiragana = "ついたち";
    return day;
}

// The category is passed separately from the data, so tests can pair content with a category it
// does not belong to.
Question question(QuestionCategory category, std::optional<QuestionData> data, LangKind source = LangKind::romaji) {
    return Question("q", std::nullopt, QuestionType::choice, {}, std::move(data), source, LangKind::hiragana, category);
}

// Text comes from the content only when the data matches the category and the kind is a script the
// data holds. A word without katakana gives nothing, kana in chinese gives nothing, an intro
// prompt shows only in english, and data of another category gives nothing.
TEST(QuestionTest, SourceTextComesFromTheContentInTheSourceKind) {
    struct Case {
        const char* description;
        Question question;
        std::optional<QString> text;
    };
    using C = QuestionCategory;
    const Case cases[] = {
        {"kana romaji", question(C::kana, kanaKa(), LangKind::romaji), "ka"},
        {"kana hiragana", question(C::kana, kanaKa(), LangKind::hiragana), "か"},
        {"kana katakana", question(C::kana, kanaKa(), LangKind::katakana), "カ"},
        {"kana source", question(C::kana, kanaKa(), LangKind::source), std::nullopt},
        {"kana chinese", question(C::kana, kanaKa(), LangKind::chinese), std::nullopt},
        {"word hiragana", question(C::word, hiraganaWord(), LangKind::hiragana), "いえ"},
        {"word without katakana", question(C::word, hiraganaWord(), LangKind::katakana), std::nullopt},
        {"number hiragana", question(C::number, twenty(), LangKind::hiragana), "にじゅう"},
        {"number katakana", question(C::number, twenty(), LangKind::katakana), std::nullopt},
        {"calendar romaji", question(C::calender, firstDay(), LangKind::romaji), "tsuitachi"},
        {"calendar katakana", question(C::calender, firstDay(), LangKind::katakana), std::nullopt},
        {"intro english", question(C::intro, QString("Which is 'water'?"), LangKind::english), "Which is 'water'?"},
        {"intro romaji", question(C::intro, QString("prompt"), LangKind::romaji), std::nullopt},
        {"text for any category", question(C::kana, QString("prompt"), LangKind::phonetic_symbol), "prompt"},
        {"content of another category", question(C::word, kanaKa(), LangKind::romaji), std::nullopt},
        {"no content", question(C::kana, std::nullopt, LangKind::romaji), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.question.sourceText(), c.text) << c.description;
}

// Kana files are named by romaji; the others by a category prefix plus the word's romaji, the
// number, or the day id. Intro questions and mismatched data have no sound.
TEST(QuestionTest, SoundFileNameByCategory) {
    struct Case {
        Question question;
        std::optional<QString> name;
    };
    using C = QuestionCategory;
    const Case cases[] = {
        {question(C::kana, kanaKa()), "ka.mp3"},
        {question(C::word, hiraganaWord()), "word_ie.mp3"},
        {question(C::number, twenty()), "number_20.mp3"},
        {question(C::calender, firstDay()), "calender_1.mp3"},
        {question(C::intro, QString("prompt"), LangKind::english), std::nullopt},
        {question(C::number, kanaKa()), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.question.soundFileName(), c.name) << c.name.value_or("none").toStdString();
}

// Every question type starts with no response time and without the origin shown.
TEST(QuestionTest, NewQuestionIsUnansweredWithoutOriginAndCopiesIndependently) {
    for (const QuestionType type :
         {QuestionType::choice, QuestionType::intro, QuestionType::impression, QuestionType::spell}) {
        const Question fresh("id", Answer("か", std::nullopt, AnswerType::text), type, {}, kanaKa(), LangKind::romaji,
                             LangKind::hiragana, QuestionCategory::kana);
        EXPECT_EQ(fresh.responseTime, std::nullopt);
        EXPECT_FALSE(fresh.showOrigin);
    }
    Question original = question(QuestionCategory::kana, kanaKa());
    // Changing the copy's response time and distractors must leave the original unchanged.
    Question copy = original;
    copy.responseTime = 1.5;
    copy.fakeAnswers << Answer("き", std::nullopt, AnswerType::text);
    EXPECT_EQ(original.responseTime, std::nullopt);
    EXPECT_TRUE(original.fakeAnswers.isEmpty());
}

// Valid raw values run from 0 to 3 for types, up to 4 for categories, and from 0 to 7 for kinds; a
// value one past either end gives nullopt.
TEST(QuestionEnumTest, RawValuesConvertBothWaysWithinRange) {
    EXPECT_EQ(questionTypeFromRawValue(3), QuestionType::spell);
    EXPECT_EQ(questionTypeFromRawValue(4), std::nullopt);
    EXPECT_EQ(questionTypeFromRawValue(-1), std::nullopt);
    EXPECT_EQ(questionCategoryFromRawValue(4), QuestionCategory::calender);
    EXPECT_EQ(questionCategoryFromRawValue(5), std::nullopt);
    EXPECT_EQ(LangKind::fromRawValue(7), LangKind(LangKind::phonetic_symbol));
    EXPECT_EQ(LangKind::fromRawValue(8), std::nullopt);
    EXPECT_EQ(LangKind::fromRawValue(-1), std::nullopt);
    EXPECT_EQ(LangKind(LangKind::english).rawValue(), 6);

    // Raw value 3 converts to katakana, so both increments land on one hash key and the count is
    // 2.
    QHash<LangKind, int> counts;
    counts[LangKind::katakana] += 1;
    counts[LangKind::fromRawValue(3).value()] += 1;
    EXPECT_EQ(counts.value(LangKind::katakana), 2);
}

TEST(LangKindTest, ColumnNamesTheWordsColumnOfTheKind) {
    // Chinese reads the kanji column and source reads the significance column; english shares
    // romaji, and phonetic_symbol shares pinyin.
    const std::pair<LangKind, const char*> cases[] = {
        {LangKind::romaji, "romaji"},   {LangKind::hiragana, "hiragana"},        {LangKind::chinese, "kanji"},
        {LangKind::katakana, "katakana"}, {LangKind::pinyin, "pinyin"},          {LangKind::source, "significance"},
        {LangKind::english, "romaji"},  {LangKind::phonetic_symbol, "pinyin"},
    };
    for (const auto& [kind, column] : cases)
        EXPECT_STREQ(kind.column().name(), column) << kind.rawValue();
}

TEST(LangKindTest, EveryKindHasATitleInEveryTable) {
    // Each string table must give all eight kinds a title that is non-empty and distinct from the
    // others.
    for (const char* table : {"base", "en", "tc"}) {
        vl::Strings::setTableForTesting(table);
        QSet<QString> titles;
        for (int raw = 0; raw <= LangKind::phonetic_symbol; ++raw) {
            const QString title = LangKind::fromRawValue(raw)->title();
            EXPECT_FALSE(title.isEmpty()) << table << " " << raw;
            titles << title;
        }
        EXPECT_EQ(titles.size(), 8) << table << ": each kind is named apart";
    }
    // Called with an empty name after the loop, so the last table chosen here does not carry over
    // into later tests.
    vl::Strings::setTableForTesting(QString());
}

}  // namespace
