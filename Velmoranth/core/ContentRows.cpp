/*
 * Converts content database rows into KanaWord and CalenderData values. Each column is read
 * through ContentSchema's typed columns, and integer columns are narrowed to int with a range
 * check whose error names the column.
 */
#include "ContentRows.h"

#include "ContentSchema.h"

#include <SqlError.h>

#include <limits>

namespace ContentRows {

// Throws instead of truncating, so an out-of-range 64-bit value never wraps; the message carries
// both the column and the value.
int toInt(qint64 value, const char* column) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw vl::SqlError(QString("column %1 holds %2, out of range").arg(column).arg(value));
    return int(value);
}

std::optional<int> toInt(std::optional<qint64> value, const char* column) {
    // An absent value stays absent; a present one is range-checked like the plain form.
    return value ? std::optional(toInt(*value, column)) : std::nullopt;
}

KanaWord readWord(const vl::SqlRow& row) {
    namespace c = ContentSchema::words;
    // Values are given by position in KanaWord's field order, so any change to that struct must be
    // matched here. has_scene counts as true when it is non-zero.
    return {toInt(row[c::id], c::id.name()),
            row[c::kanji],
            row[c::hiragana],
            row[c::katakana],
            row[c::romaji],
            toInt(row[c::pronounce], c::pronounce.name()),
            row[c::meaning],
            row[c::hasScene] != 0,
            row[c::significance],
            row[c::sceneName],
            toInt(row[c::kanaID], c::kanaID.name()),
            row[c::meaningEN],
            row[c::significanceEN],
            row[c::meaningTC],
            row[c::significanceTC]};
}

CalenderData readCalender(const vl::SqlRow& row) {
    namespace c = ContentSchema::calender;
    // Also positional; type is narrowed to int but not checked against CalenderData::Type.
    return {toInt(row[c::id], c::id.name()),
            toInt(row[c::type], c::type.name()),
            row[c::hiragana],
            row[c::romaji],
            row[c::kanji],
            row[c::traditionalName],
            row[c::traditionalNameRomaji],
            row[c::traditionalNameHiragana],
            row[c::significance],
            row[c::significanceEN],
            row[c::kanjiEN],
            row[c::significanceTC]};
}

}  // namespace ContentRows
