#include "KanaStatus.h"

#include "KanaBrain.h"

std::optional<KanaData> KanaStatus::kanaData() const {
    if (!kanaRow || !kanaSection)
        return std::nullopt;
    for (const KanaData& kana : KanaBrain::shared().allKanaData()) {
        if (kana.row == *kanaRow && kana.section == *kanaSection)
            return kana;
    }
    return std::nullopt;
}
