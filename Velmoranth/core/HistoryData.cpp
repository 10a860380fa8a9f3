/*
 * Returns each text in the current content language through ContentLanguage::pick; the HTML name
 * is made by adding a suffix to the base name.
 */
#include "HistoryData.h"

#include "ContentLanguage.h"

QString HistoryData::localizedName() const {
    return ContentLanguage::pick(name_EN, name_TC, name);
}

QString HistoryData::localizedShortDesc() const {
    return ContentLanguage::pick(shortDesc_EN, shortDesc_TC, shortDesc);
}

QString HistoryData::localizedHistoryTime() const {
    return ContentLanguage::pick(historyTime_EN, historyTime_TC, historyTime);
}

QString HistoryData::localizedHtmlName() const {
    // Both suffixed names are built on every call, whichever one is returned.
    return ContentLanguage::pick(htmlName + "_en", htmlName + "_tc", htmlName);
}
