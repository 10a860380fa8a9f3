/*
 * Finds the kana a review record is about by matching its stored row and section against a kana
 * list.
 */
#include "KanaStatus.h"

#include "KanaBrain.h"

std::optional<KanaData> KanaStatus::kanaData() const {
    return kanaData(KanaBrain::shared().allKanaData());
}

std::optional<KanaData> KanaStatus::kanaData(const QList<KanaData>& allKanas) const {
    // A record missing either key matches nothing.
    if (!kanaRow || !kanaSection)
        return std::nullopt;
    for (const KanaData& kana : allKanas) {
        if (kana.row == *kanaRow && kana.section == *kanaSection)
            return kana;
    }
    return std::nullopt;
}
