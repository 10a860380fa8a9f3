#include "lessonProgress.h"

QList<KanaData> learnedKanas(LangKind kind, const QList<KanaData>& kanas) {
    QList<KanaData> learned;
    for (const KanaData& kana : kanas) {
        if (kind == LangKind::hiragana ? kana.isHiraganaLearned() : kana.isKatakanaLearned())
            learned << kana;
    }
    return learned;
}

float lessonProgress(const QList<KanaData>& kanas, const KanaData& kana, LangKind kind) {
    const QList<KanaData> group = kana.sameGroupKanas(kanas);
    // A naming kana from another list has no group here: nothing of it is learned.
    if (group.isEmpty())
        return 0.0f;
    return float(learnedKanas(kind, group).size()) / float(group.size());
}
