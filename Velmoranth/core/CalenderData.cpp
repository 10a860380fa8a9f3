/*
 * The localized accessors choose among the row's language fields through ContentLanguage; ofType
 * filters rows by type and keeps their order.
 */
#include "CalenderData.h"

#include "ContentLanguage.h"

QString CalenderData::localizedKanji() const {
    return ContentLanguage::pick(kanji_en, kanji, kanji);
}

std::optional<QString> CalenderData::localizedSignificance() const {
    return ContentLanguage::pick(significanceEN, significanceTC, significance);
}

// Compares the int field against the enum, so a row whose type lies outside the enum matches no
// call.
QList<CalenderData> CalenderData::ofType(const QList<CalenderData>& rows, Type type) {
    QList<CalenderData> matching;
    for (const CalenderData& row : rows) {
        if (row.type == type)
            matching.append(row);
    }
    return matching;
}
