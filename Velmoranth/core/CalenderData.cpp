#include "CalenderData.h"

#include "ContentLanguage.h"

QString CalenderData::localizedKanji() const {
    return ContentLanguage::pick(kanji_en, kanji, kanji);
}

std::optional<QString> CalenderData::localizedSignificance() const {
    return ContentLanguage::pick(significanceEN, significanceTC, significance);
}
