/*
 * Builds lesson and picked-kana drills. Both walk their kanas in pairs: first the pair's learn
 * cards, then, for each kana, the questions made by `appendKanaQuestions`. The pool for the
 * distractors is the whole list given. A lesson adds a card only where `needsLearnCard` asks for
 * one, and no spelling questions. A drill always adds cards and spelling questions, in each
 * entry's own script.
 */
#include "QuestionSets.h"

#include "ListPicking.h"
#include "QuestionCategory.h"
#include "VLDataManager.h"

QuestionSets::QuestionSets(KanaBrain& brain, vl::RandomSource& random, vl::IdentifierSource& ids, vl::Console& console)
    : m_brain(brain), m_random(random), m_ids(ids), m_console(console), m_makers(brain, random, ids) {}

QList<Question> QuestionSets::makeLessonQuestions(const QList<KanaData>& kanas, LangKind kind) {
    m_console.print(QString::number(kanas.size()));
    QList<Question> questions;
    // For example, five kanas become [a,b], [c,d], [e]. Both cards of a pair come before either
    // kana is asked.
    for (const QList<KanaData>& pair : chunked(kanas, 2)) {
        for (const KanaData& kana : pair) {
            if (needsLearnCard(kana, kind))
                appendLearnCard(kind, kana, questions);
        }
        for (const KanaData& kana : pair)
            appendKanaQuestions(kana, kanas, kind, false, questions);
    }
    return questions;
}

QList<Question> QuestionSets::makePickedKanasQuestions(const QList<SelectedKana>& picked) {
    QList<KanaData> pool;
    for (const SelectedKana& entry : picked)
        pool << entry.kana;
    QList<Question> questions;
    for (const QList<SelectedKana>& pair : chunked(picked, 2)) {
        for (const SelectedKana& entry : pair)
            appendPickedKanaLearnCard(entry, questions);
        for (const SelectedKana& entry : pair)
            appendKanaQuestions(entry.kana, pool, entry.kanaType, true, questions);
    }
    return questions;
}

// A kana never answered gets its card whatever its flags say; one answered
// before gets it only while it is not learned in the round's script.
bool QuestionSets::needsLearnCard(const KanaData& kana, LangKind kind) {
    const TrainRecords earlier = VLDataManager::fetchTrainRecords(kana, QuestionCategory::kana);
    // With no record, or a newest record counting no answers, the kana gets its card.
    if (!earlier.newest || earlier.newest->count < 1)
        return true;
    m_console.print(QStringLiteral("prepare review it"));
    bool learned = false;
    if (kind == LangKind::katakana)
        learned = kana.isKatakanaLearned();
    else if (kind == LangKind::hiragana)
        learned = kana.isHiraganaLearned();
    else
        return false;
    if (learned)
        m_console.print(QStringLiteral("just review it"));
    return !learned;
}

void QuestionSets::appendLearnCard(LangKind kind, const KanaData& kana, QList<Question>& questions) {
    m_console.print(QStringLiteral("should learn it"));
    questions << m_makers.makeLearnCard(kind, kana);
}

void QuestionSets::appendPickedKanaLearnCard(const SelectedKana& picked, QList<Question>& questions) {
    appendLearnCard(picked.kanaType, picked.kana, questions);
}

// The kana's choice question, then its word's page and choice question; a
// drill follows each choice question with the matching spelling question.
void QuestionSets::appendKanaQuestions(const KanaData& kana, const QList<KanaData>& pool, LangKind kind,
                                       bool withSpelling, QList<Question>& questions) {
    const std::optional<Question> choice = m_makers.makeKanaChoiceQuestion(kana, pool, kind);
    // A non-kana `kind` makes no choice question, and then this kana adds nothing.
    if (!choice)
        return;
    questions << *choice;
    if (withSpelling)
        questions << m_makers.makeKanaSpellQuestion(kana, choice->targetKind);
    // The word is looked up in the choice's target script, so a kana without a word in it gets
    // only its kana questions.
    const std::optional<KanaWord> word = firstWord(kana, choice->targetKind);
    if (!word)
        return;
    questions << m_makers.makeWordImpression(*word, choice->sourceKind);
    questions << m_makers.makeWordChoiceQuestion(kana, *word, choice->sourceKind, choice->targetKind);
    if (withSpelling)
        questions << m_makers.makeWordSpellQuestion(kana, *word, choice->sourceKind, choice->targetKind);
}

std::optional<KanaWord> QuestionSets::firstWord(const KanaData& kana, LangKind kind) {
    // The first word returned by `fetchWords` for the kana is used, or none when the list is
    // empty.
    const QList<KanaWord> words = m_brain.fetchWords(kana.index, false, kind);
    if (words.isEmpty())
        return std::nullopt;
    return words.first();
}
