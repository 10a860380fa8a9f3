#pragma once

#include "Answer.h"
#include "KanaData.h"
#include "KanaWord.h"
#include "LangKind.h"
#include "Question.h"

#include <QList>
#include <QString>

#include <optional>

class KanaBrain;

namespace vl {
class IdentifierSource;
class RandomSource;
}  // namespace vl

// The single questions every round is made of: learn cards, kana and word
// choice questions with their distractors, and the two spelling questions.
// The options of a choice question are distinct texts, never include the
// right answer, and never read like it (じ is not offered beside ぢ for "ji").
class QuestionMakers {
public:
    QuestionMakers(KanaBrain& brain, vl::RandomSource& random, vl::IdentifierSource& ids);

    static constexpr qsizetype distractorCount = 3;

    // None when `kind` is neither hiragana nor katakana.
    std::optional<Question> makeKanaChoiceQuestion(const KanaData& kana, const QList<KanaData>& pool, LangKind kind);
    // The pool's texts in `kind`, each once, without the kana's own or any
    // that reads like it, shuffled.
    QList<Answer> makeKanaChoiceOptions(LangKind kind, const QList<KanaData>& pool, const KanaData& kana);
    std::optional<Question> assembleKanaChoiceQuestion(LangKind kind, const KanaData& kana, const QList<Answer>& options);

    Question makeWordChoiceQuestion(const KanaData& kana, const KanaWord& word, LangKind sourceKind, LangKind kind);
    // Up to three words of other kanas from a random batch, spelled and read
    // differently from `word` and from each other, shuffled.
    QList<Answer> makeWordChoiceOptions(LangKind kind, const KanaData& kana, const KanaWord& word);

    Question makeKanaSpellQuestion(const KanaData& kana, LangKind sourceKind);
    Question makeWordSpellQuestion(const KanaData& kana, const KanaWord& word, LangKind sourceKind, LangKind targetKind);

    // The impression page that teaches a kana in the round's script.
    Question makeLearnCard(LangKind kind, const KanaData& kana);
    Question makeWordImpression(const KanaWord& word, LangKind sourceKind);

    // A text option; the only kind these rounds make.
    static Answer textAnswer(std::optional<QString> text, std::optional<QString> alterdAnswer = std::nullopt);

private:
    void topUpKanaOptions(LangKind kind, const KanaData& kana, QList<Answer>& options);
    const QList<KanaData>* typeGroup(const KanaData& kana) const;

    KanaBrain& m_brain;
    vl::RandomSource& m_random;
    vl::IdentifierSource& m_ids;
};
