/*
 * Resolves the content language by fetching "localization_key" from the string table and matching
 * it against two fixed codes.
 */
#include "ContentLanguage.h"

#include "Strings.h"

ContentLanguage::Language ContentLanguage::current() {
    return fromKey(vl::Strings::text("localization_key"));
}

ContentLanguage::Language ContentLanguage::fromKey(const QString& key) {
    if (key == "en")
        return english;
    if (key == "tc")
        return traditionalChinese;
    return base;
}
