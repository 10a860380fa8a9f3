/*
 * Maps a question to the kana whose review state its answer moves, and builds the flat record of
 * raw values that each stored answer carries.
 */
#include "TrainingItem.h"

const KanaData* TrainingItem::kanaOf(const Question& question, const QList<KanaData>& allKanas) {
    switch (question.category) {
    case QuestionCategory::kana:
        return question.data<KanaData>();
    case QuestionCategory::word: {
        const KanaWord* word = question.data<KanaWord>();
        if (!word || !word->kanaID)
            return nullptr;
        // A linear search by index. The pointer returned points into allKanas, so that list must
        // outlive it.
        for (const KanaData& kana : allKanas) {
            if (kana.index == *word->kanaID)
                return &kana;
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
}

std::optional<TrainingItem> TrainingItem::of(const Question& question, const QList<KanaData>& allKanas) {
    const KanaData* kana = kanaOf(question, allKanas);
    if (!kana)
        return std::nullopt;
    TrainingItem item;
    item.kanaRow = kana->row;
    item.kanaSection = kana->section;
    item.questionCategory = qint32(question.category);
    // Only word questions carry a word ID; a kana question leaves it empty even if its data
    // happened to be a word.
    if (const KanaWord* word = question.data<KanaWord>(); word && question.category == QuestionCategory::word)
        item.wordID = qint32(word->id);
    item.testType = qint16(question.type);
    item.sourceKind = qint16(question.sourceKind.rawValue());
    item.targetKind = qint16(question.targetKind.rawValue());
    return item;
}
