/*
 * Builds the single questions a round is made of. Each question gets a new identity from the
 * identifier source, and every random choice comes from the random source. For a kana choice
 * question, the distractor texts come from the given pool: deduplicated against the answer and
 * each other, shuffled, cut to three, and topped up from the kana's type group in the whole chart
 * when the pool is too small. Word choice options come from a batch of words of other kanas.
 * Spelling questions carry no options, and learn cards and word impressions carry no answer, only
 * `showOrigin`.
 */
#include "QuestionMakers.h"

#include "IdentifierSource.h"
#include "KanaBrain.h"
#include "ListPicking.h"
#include "RandomSource.h"

#include <QSet>

namespace {

bool isKanaScript(LangKind kind) {
    return kind == LangKind::hiragana || kind == LangKind::katakana;
}

std::optional<QString> kanaText(const KanaData& kana, LangKind kind) {
    if (kind == LangKind::hiragana)
        return kana.hiragana;
    if (kind == LangKind::katakana)
        return kana.katakana;
    // Romaji yields none, which makes `makeKanaChoiceQuestion` return none.
    return std::nullopt;
}

// A word is asked in hiragana only for hiragana; every other kind asks its katakana.
std::optional<QString> wordText(const KanaWord& word, LangKind kind) {
    return kind == LangKind::hiragana ? word.hiragana : word.katakana;
}

// Two words a learner cannot tell apart from their romaji prompt.
bool readsLike(const KanaWord& a, const KanaWord& b) {
    // `simplified` trims and collapses whitespace before the case-insensitive compare, so " Ji"
    // and "ji" count as reading alike.
    return a.romaji.simplified().compare(b.romaji.simplified(), Qt::CaseInsensitive) == 0;
}

QSet<QString> textsOf(const QList<Answer>& options) {
    QSet<QString> texts;
    for (const Answer& option : options)
        texts.insert(option.text.value_or(QString()));
    return texts;
}

}  // namespace

QuestionMakers::QuestionMakers(KanaBrain& brain, vl::RandomSource& random, vl::IdentifierSource& ids)
    : m_brain(brain), m_random(random), m_ids(ids) {}

Answer QuestionMakers::textAnswer(std::optional<QString> text, std::optional<QString> alterdAnswer) {
    return Answer(std::move(text), std::move(alterdAnswer), AnswerType::text);
}

std::optional<Question> QuestionMakers::makeKanaChoiceQuestion(const KanaData& kana, const QList<KanaData>& pool,
                                                               LangKind kind) {
    QList<Answer> options = makeKanaChoiceOptions(kind, pool, kana);
    // The options were shuffled, so cutting them to the first three keeps a random three, e.g.
    // three out of five.
    if (options.size() > distractorCount)
        options = options.first(distractorCount);
    topUpKanaOptions(kind, kana, options);
    // For a kind other than hiragana or katakana, the options come back empty and this returns
    // none.
    return assembleKanaChoiceQuestion(kind, kana, options);
}

QList<Answer> QuestionMakers::makeKanaChoiceOptions(LangKind kind, const QList<KanaData>& pool, const KanaData& kana) {
    const std::optional<QString> answer = kanaText(kana, kind);
    if (!answer)
        return {};
    // Seeding the set with the answer keeps the right text out of the options.
    QSet<QString> shown{*answer};
    QList<Answer> options;
    for (const KanaData& other : pool) {
        // This dereference relies on the check above: `kanaText` gives a value for every kana once
        // `kind` is hiragana or katakana.
        const QString text = *kanaText(other, kind);
        if (!shown.contains(text) && !other.readsLike(kana)) {
            shown.insert(text);
            options << textAnswer(text);
        }
    }
    shuffle(options, m_random);
    return options;
}

// Lessons and groups too small to fill the options borrow kanas of the same
// type from the whole chart.
void QuestionMakers::topUpKanaOptions(LangKind kind, const KanaData& kana, QList<Answer>& options) {
    const QList<KanaData>* group = typeGroup(kana);
    const std::optional<QString> answer = kanaText(kana, kind);
    // No top-up happens for an unknown kana type, for a romaji kind, or when three options are
    // already present.
    if (!group || !answer || options.size() >= distractorCount)
        return;
    QSet<QString> shown = textsOf(options);
    shown.insert(*answer);
    QList<QString> candidates;
    for (const KanaData& other : *group) {
        const QString text = *kanaText(other, kind);
        // Candidates skip texts already offered, texts already collected, and kanas that read like
        // the asked one.
        if (!shown.contains(text) && !candidates.contains(text) && !other.readsLike(kana))
            candidates << text;
    }
    // Only the shortfall is drawn, e.g. one option gives a draw of two. Borrowed options are
    // appended after the pool's options.
    for (const QString& text : randomPick(candidates, distractorCount - options.size(), m_random))
        options << textAnswer(text);
}

const QList<KanaData>* QuestionMakers::typeGroup(const KanaData& kana) const {
    const KanaDataByType& byType = m_brain.natureDataByType();
    if (kana.type == "kana")
        return &byType.origin;
    if (kana.type == "diacritic")
        return &byType.diacritic;
    if (kana.type == "digraph")
        return &byType.digraph;
    // Any other type string yields null, so that kana gets no top-up.
    return nullptr;
}

std::optional<Question> QuestionMakers::assembleKanaChoiceQuestion(LangKind kind, const KanaData& kana,
                                                                   const QList<Answer>& options) {
    const std::optional<QString> answer = kanaText(kana, kind);
    if (!answer)
        return std::nullopt;
    // The prompt is always romaji and the answer is in `kind`; the options are used exactly as
    // given.
    return Question(m_ids.next(), textAnswer(answer), QuestionType::choice, options, kana, LangKind::romaji, kind,
                    QuestionCategory::kana);
}

Question QuestionMakers::makeWordChoiceQuestion(const KanaData& kana, const KanaWord& word, LangKind sourceKind,
                                                LangKind kind) {
    // The answer's text is absent when the word has no spelling in `kind`.
    return Question(m_ids.next(), textAnswer(wordText(word, kind)), QuestionType::choice,
                    makeWordChoiceOptions(kind, kana, word), word, sourceKind, kind, QuestionCategory::word);
}

QList<Answer> QuestionMakers::makeWordChoiceOptions(LangKind kind, const KanaData& kana, const KanaWord& word) {
    // Romaji and the non-kana kinds get no options at all.
    if (!isKanaScript(kind))
        return {};
    QSet<QString> shown;
    if (const std::optional<QString> answer = wordText(word, kind))
        shown.insert(*answer);
    QList<Answer> options;
    for (const KanaWord& other : m_brain.fetchWords(kana.index, true, kind)) {
        const std::optional<QString> text = wordText(other, kind);
        // Words belonging to the asked kana are skipped, so every distractor is a word from
        // another kana.
        if (other.kanaID == kana.index || !text || shown.contains(*text) || readsLike(other, word))
            continue;
        shown.insert(*text);
        options << textAnswer(text);
        // The loop stops at three, so options are never cut afterwards.
        if (options.size() == distractorCount)
            break;
    }
    shuffle(options, m_random);
    return options;
}

Question QuestionMakers::makeKanaSpellQuestion(const KanaData& kana, LangKind sourceKind) {
    // The romaji is the answer and `alter_romaji` is an alternative spelling. The question is
    // always answered in romaji.
    return Question(m_ids.next(), textAnswer(kana.romaji, kana.alter_romaji), QuestionType::spell, {}, kana,
                    sourceKind, LangKind::romaji, QuestionCategory::kana);
}

// The tile screen judges against the word's own spelling; the answer carries
// the same spelling for anyone who reads it.
Question QuestionMakers::makeWordSpellQuestion(const KanaData&, const KanaWord& word, LangKind sourceKind,
                                               LangKind targetKind) {
    return Question(m_ids.next(), textAnswer(wordText(word, targetKind)), QuestionType::spell, {}, word, sourceKind,
                    targetKind, QuestionCategory::word);
}

Question QuestionMakers::makeLearnCard(LangKind kind, const KanaData& kana) {
    // Only katakana teaches katakana; romaji and every other kind teach hiragana.
    const LangKind target = kind == LangKind::katakana ? LangKind::katakana : LangKind::hiragana;
    Question card(m_ids.next(), std::nullopt, QuestionType::impression, {}, kana, LangKind::romaji, target,
                  QuestionCategory::kana);
    card.showOrigin = true;
    return card;
}

// The word page shows the word in all its spellings, so its target stays
// hiragana whatever the round's script.
Question QuestionMakers::makeWordImpression(const KanaWord& word, LangKind sourceKind) {
    Question impression(m_ids.next(), std::nullopt, QuestionType::impression, {}, word, sourceKind,
                        LangKind::hiragana, QuestionCategory::word);
    impression.showOrigin = true;
    return impression;
}
