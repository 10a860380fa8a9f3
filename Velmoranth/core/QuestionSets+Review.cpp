/*
 * Rebuilds review questions from stored status records. A kana record gives a kana choice
 * question, and a word record gives a word choice question on the kana's first word. Either is
 * followed by a spelling question unless the record is at the best skill level. A record with a
 * missing kana, an unreadable script or no word adds nothing.
 */
#include "QuestionSets.h"

#include "QuestionCategory.h"

QList<Question> QuestionSets::makeReviewQuestions(const QList<KanaStatus>& records) {
    QList<Question> questions;
    for (const KanaStatus& record : records) {
        // Records of other categories, such as numbers or calendar rows, are ignored.
        if (record.questionCategory == qint32(QuestionCategory::kana))
            appendKanaReviewQuestions(record, questions);
        else if (record.questionCategory == qint32(QuestionCategory::word))
            appendWordReviewQuestions(record, questions);
    }
    return questions;
}

void QuestionSets::appendKanaReviewQuestions(const KanaStatus& record, QList<Question>& questions) {
    const std::optional<KanaData> kana = record.kanaData(m_brain.allKanaData());
    if (!kana)
        return;
    const LangKind kind = reviewTargetKind(*kana, record);
    // The distractor pool is the kana's own group in the whole chart.
    const std::optional<Question> choice =
        m_makers.makeKanaChoiceQuestion(*kana, kana->sameGroupKanas(m_brain.allKanaData()), kind);
    // This happens when the stored target is not hiragana or katakana, because
    // `makeKanaChoiceQuestion` gives none then.
    if (!choice) {
        m_console.print(QStringLiteral("create choice question error"));
        return;
    }
    questions << *choice;
    if (record.skillLevel != bestSkillLevel)
        questions << m_makers.makeKanaSpellQuestion(*kana, choice->targetKind);
}

void QuestionSets::appendWordReviewQuestions(const KanaStatus& record, QList<Question>& questions) {
    const std::optional<KanaData> kana = record.kanaData(m_brain.allKanaData());
    const std::optional<LangKind> sourceKind = LangKind::fromRawValue(record.sourceKind);
    const std::optional<LangKind> targetKind = LangKind::fromRawValue(record.targetKind);
    if (!kana || !sourceKind || !targetKind)
        return;
    // A kana with no word in the target script adds no review question.
    const std::optional<KanaWord> word = firstWord(*kana, *targetKind);
    if (!word)
        return;
    const Question choice = m_makers.makeWordChoiceQuestion(*kana, *word, *sourceKind, *targetKind);
    questions << choice;
    if (record.skillLevel != bestSkillLevel)
        questions << m_makers.makeWordSpellQuestion(*kana, *word, *sourceKind, choice.targetKind);
}

LangKind QuestionSets::reviewTargetKind(const KanaData& kana, const KanaStatus& record) {
    if (kana.isHiraganaLearned() && kana.isKatakanaLearned())
        return m_random.below(2) == 0 ? LangKind::hiragana : LangKind::katakana;
    // Otherwise the stored target is used, or hiragana when it cannot be read.
    return LangKind::fromRawValue(record.targetKind).value_or(LangKind::hiragana);
}
