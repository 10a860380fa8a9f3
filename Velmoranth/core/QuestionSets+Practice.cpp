/*
 * Builds the number, calendar and spell-training sets. Number and calendar questions share
 * `readingChoice`: the prompt is a reading in hiragana, the answer is the written form, and
 * distractors come from the same tier or type with a distinct key. Spell training turns the weak
 * records from the progress store into spelling questions, capped and shuffled.
 */
#include "QuestionSets.h"

#include "JapaneseFormatting.h"
#include "ListPicking.h"
#include "QuestionCategory.h"
#include "VLDataManager.h"

#include <QSet>

namespace {

// Rows of the number table by position, and how many of each tier a round asks.
struct NumberTier {
    qsizetype first;
    // Positions are half-open, first inclusive and end exclusive.
    qsizetype end;  // -1: to the end of the table
    qsizetype asked;
};

// The tiers are rows 0–10 (5 asked), 11–20 (3 asked), 21–28 (3 asked), and 29 to the end (5
// asked), which makes sixteen questions.
constexpr NumberTier numberTiers[] = {{0, 11, 5}, {11, 21, 3}, {21, 29, 3}, {29, -1, 5}};

// With `calenderQuestionsPerType` at three, this gives nine questions in all.
constexpr CalenderData::Type calenderTypes[] = {CalenderData::dayOfMonth, CalenderData::month, CalenderData::weekday};

// The rows a distractor may come from: none reading like `row`, and one row
// for each reading (a number may have several readings in the table).
template <typename Row, typename Key>
QList<Row> distinctOthers(const Row& row, const QList<Row>& rows, Key key) {
    // Seeding with the row's own key drops the row and every other row sharing its key. Of several
    // rows for one number, only the first is kept.
    QSet<decltype(key(row))> seen{key(row)};
    QList<Row> others;
    for (const Row& other : rows) {
        if (!seen.contains(key(other))) {
            seen.insert(key(other));
            others << other;
        }
    }
    return others;
}

}  // namespace

// A reading shown in hiragana, answered by its written form `text`, with three
// distractors among `rows` that read differently.
template <typename Row, typename Key, typename Text>
Question QuestionSets::readingChoice(const Row& row, const QList<Row>& rows, Key key, Text text,
                                     QuestionCategory category) {
    QList<Answer> distractors;
    // The distractors are three rows drawn at random from the distinct others.
    for (const Row& other : randomPick(distinctOthers(row, rows, key), QuestionMakers::distractorCount, m_random))
        distractors << QuestionMakers::textAnswer(text(other));
    return Question(m_ids.next(), QuestionMakers::textAnswer(text(row)), QuestionType::choice, distractors, row,
                    LangKind::hiragana, LangKind::chinese, category);
}

QList<Question> QuestionSets::makeNumberQuestions() {
    const QList<NumberData> rows = m_brain.fetchNumberData();
    QList<Question> questions;
    for (const NumberTier& tier : numberTiers) {
        // For example, tier {11, 21} takes `mid(11, 10)`, rows 11 to 20. An end of -1 takes all
        // rows from `first`.
        const QList<NumberData> tierRows = rows.mid(tier.first, tier.end < 0 ? -1 : tier.end - tier.first);
        // Distractors are drawn from the same tier only, so they stay close in size to the answer.
        for (const NumberData& row : randomPick(tierRows, tier.asked, m_random))
            questions << makeNumberQuestion(row, tierRows);
    }
    return questions;
}

Question QuestionSets::makeNumberQuestion(const NumberData& row, const QList<NumberData>& tier) {
    // The number itself is the key, so rows with another reading of the same number never appear
    // as distractors.
    return readingChoice(
        row, tier, [](const NumberData& data) { return data.number; },
        [](const NumberData& data) { return japaneseSpellOut(data.number); }, QuestionCategory::number);
}

QList<Question> QuestionSets::makeCalenderQuestions() {
    const QList<CalenderData> rows = m_brain.fetchCalenderData();
    QList<Question> questions;
    for (const CalenderData::Type type : calenderTypes) {
        const QList<CalenderData> ofType = CalenderData::ofType(rows, type);
        for (const CalenderData& row : randomPick(ofType, calenderQuestionsPerType, m_random))
            questions << makeCalenderQuestion(row, ofType);
    }
    return questions;
}

Question QuestionSets::makeCalenderQuestion(const CalenderData& row, const QList<CalenderData>& rowsOfType) {
    // The kanji serves as both key and text, so the distractors differ from the answer in written
    // form.
    const auto kanji = [](const CalenderData& data) { return data.kanji; };
    return readingChoice(row, rowsOfType, kanji, kanji, QuestionCategory::calender);
}

QList<Question> QuestionSets::makeSpellTrainingQuestions() {
    const std::optional<QList<KanaStatus>> weak = VLDataManager::fetchWeakWordStatuses();
    // Having no weak words yields an empty set, not an error.
    if (!weak) {
        m_console.print(QStringLiteral("there is no spell trainning"));
        return {};
    }
    // For example, 14 weak records give a random 10, while 7 give all 7.
    const QList<KanaStatus> records = weak->size() > spellTrainingLimit ? randomPick(*weak, spellTrainingLimit, m_random)
                                                                        : *weak;
    QList<Question> questions;
    for (const KanaStatus& record : records) {
        const std::optional<KanaData> kana = record.kanaData(m_brain.allKanaData());
        if (!kana)
            continue;
        // Records of any other category add no question.
        if (record.questionCategory == qint32(QuestionCategory::word))
            appendWordSpellQuestion(*kana, record, questions);
        else if (record.questionCategory == qint32(QuestionCategory::kana))
            appendKanaSpellQuestion(*kana, record, questions);
    }
    shuffle(questions, m_random);
    return questions;
}

void QuestionSets::appendWordSpellQuestion(const KanaData& kana, const KanaStatus& record, QList<Question>& questions) {
    const std::optional<LangKind> sourceKind = LangKind::fromRawValue(record.sourceKind);
    const std::optional<LangKind> targetKind = LangKind::fromRawValue(record.targetKind);
    if (!sourceKind || !targetKind)
        return;
    const std::optional<KanaWord> word = firstWord(kana, *targetKind);
    // A word record needs a word in its target script and a skill level below the best.
    if (word && record.skillLevel != bestSkillLevel)
        questions << m_makers.makeWordSpellQuestion(kana, *word, *sourceKind, *targetKind);
}

void QuestionSets::appendKanaSpellQuestion(const KanaData& kana, const KanaStatus& record, QList<Question>& questions) {
    const std::optional<LangKind> targetKind = LangKind::fromRawValue(record.targetKind);
    // The record's target script becomes the prompt here, and the answer is romaji.
    if (targetKind && record.skillLevel != bestSkillLevel)
        questions << m_makers.makeKanaSpellQuestion(kana, *targetKind);
}
