/*
 * Implements the question-round fixture. It installs settings in their own temporary file as the
 * standard for the test, and reseed() rebuilds a seeded random source together with the KanaBrain
 * and QuestionSets that draw from it. Lookups by romaji, plus the describe(), optionTexts() and
 * soundOptions() helpers, turn questions into short text that the tests compare.
 */
#include "QuestionRoundFixture.h"

#include <QSet>

// The base store is set up first; reseed(1) gives every test the same starting draws.
void QuestionRoundFixture::SetUp() {
    ProgressStoreFixture::SetUp();
    ASSERT_TRUE(m_settingsFolder.isValid());
    m_settings = std::make_unique<vl::SettingsSuite>(m_settingsFolder.filePath("standard.json"));
    vl::SettingsSuite::setStandardForTesting(m_settings.get());
    reseed(1);
}

void QuestionRoundFixture::TearDown() {
    // The standard settings are uninstalled before the base teardown, so nothing later sees
    // settings whose folder is about to go away.
    vl::SettingsSuite::setStandardForTesting(nullptr);
    ProgressStoreFixture::TearDown();
}

// sets is built on *brain and *random, and brain on *random, so both are dropped first, in that
// order, before the random source they were built on is replaced.
void QuestionRoundFixture::reseed(std::uint64_t seed) {
    sets.reset();
    brain.reset();
    random = std::make_unique<vl::SeededRandom>(seed);
    brain = std::make_unique<KanaBrain>(contentPath(), *random, console);
    sets = std::make_unique<QuestionSets>(*brain, *random, ids, console);
}

// Searches in order by romaji; an unknown name throws, which fails the calling test and reports
// the name.
const KanaData& QuestionRoundFixture::kana(const QString& romaji) const {
    for (const KanaData& kana : brain->allKanaData()) {
        if (kana.romaji == romaji)
            return kana;
    }
    throw std::invalid_argument("no kana " + romaji.toStdString());
}

QList<KanaData> QuestionRoundFixture::kanas(const QStringList& romaji) const {
    QList<KanaData> found;
    for (const QString& name : romaji)
        found << kana(name);
    return found;
}

void QuestionRoundFixture::train(const QString& romaji) {
    const KanaData& trained = kana(romaji);
    ASSERT_TRUE(answer(kanaItem(trained.row, trained.section)));
}

void QuestionRoundFixture::setLearned(const QString& romaji, bool hiragana, bool katakana) {
    kana(romaji).setHiraganaLearned(hiragana);
    kana(romaji).setKatakanaLearned(katakana);
}

// Indexed by raw value, in the order 0 to 7 that LangKind's raw values follow.
QString kindName(LangKind kind) {
    static const char* const names[] = {"romaji", "hiragana", "chinese", "katakana",
                                        "pinyin", "source",   "english", "phonetic_symbol"};
    return names[kind.rawValue()];
}

namespace {

// Tries each content kind in turn; "?" marks a question that holds none of them.
QString itemName(const Question& question) {
    if (const KanaData* kana = question.data<KanaData>())
        return kana->romaji;
    if (const KanaWord* word = question.data<KanaWord>())
        return "word:" + word->romaji;
    if (const NumberData* number = question.data<NumberData>())
        return "number:" + QString::number(number->number);
    if (const CalenderData* day = question.data<CalenderData>())
        return "calender:" + QString::number(day->id);
    return "?";
}

}  // namespace

QString describe(const Question& question) {
    // Indexed by the question type's raw value, from 0 for choice to 3 for spell.
    static const char* const types[] = {"choice", "intro", "impression", "spell"};
    return QString("%1 %2 %3>%4")
        .arg(types[int(question.type)], itemName(question), kindName(question.sourceKind),
             kindName(question.targetKind));
}

QStringList describe(const QList<Question>& questions) {
    QStringList lines;
    for (const Question& question : questions)
        lines << describe(question);
    return lines;
}

QStringList optionTexts(const Question& question) {
    QStringList texts;
    for (const Answer& option : question.fakeAnswers)
        texts << option.text.value_or("<none>");
    return texts;
}

::testing::AssertionResult soundOptions(const Question& question) {
    if (!question.answer || !question.answer->text)
        return ::testing::AssertionFailure() << describe(question).toStdString() << " has no answer text";
    const QStringList texts = optionTexts(question);
    // Fails when the answer is among the distractors, when any distractor lacks text, or when two
    // distractors share a text, which shows as the set being smaller than the list.
    if (texts.contains(*question.answer->text) || texts.contains("<none>") ||
        QSet<QString>(texts.begin(), texts.end()).size() != texts.size())
        return ::testing::AssertionFailure() << describe(question).toStdString() << ": answer "
                                             << question.answer->text->toStdString() << ", options "
                                             << texts.join(", ").toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult soundChoices(const QList<Question>& round) {
    // Skips questions that are not choices and returns the first failure found.
    for (const Question& question : round) {
        if (question.type != QuestionType::choice)
            continue;
        if (::testing::AssertionResult sound = soundOptions(question); !sound)
            return sound;
    }
    return ::testing::AssertionSuccess();
}
