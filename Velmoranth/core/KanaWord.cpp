/*
 * Picks a word's meaning and note for the interface language through ContentLanguage::pick.
 */
#include "KanaWord.h"

#include "ContentLanguage.h"

QString KanaWord::localizedMeaning() const {
    return ContentLanguage::pick(meaningEN, meaningTC, meaning);
}

std::optional<QString> KanaWord::localizedSignificance() const {
    return ContentLanguage::pick(significanceEN, significanceTC, significance);
}
