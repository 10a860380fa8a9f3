/*
 * Declares the content database's tables and columns as constexpr handles, one namespace per
 * table. A column's class fixes the storage type and nullability expected when a row is indexed by
 * it, which is how ContentRows reads its values. Each column carries its SQL name, which
 * ContentRows puts into its range errors.
 */
#pragma once

#include "SqlColumn.h"
#include "SqlTable.h"

// The tables and columns of the content database. A column that may hold NULL
// is an optional column; every table is ordered by its "id".
namespace ContentSchema {

namespace kana {
constexpr vl::SqlTable table("kana");
constexpr vl::IntColumn id("id");
constexpr vl::TextColumn romaji("romaji");
constexpr vl::TextColumn hiragana("hiragana");
constexpr vl::TextColumn katakana("katakana");
constexpr vl::TextColumn hiraganaOrigin("hiragana_origin");
constexpr vl::TextColumn katakanaOrigin("katakana_origin");
constexpr vl::TextColumn row("row");
constexpr vl::TextColumn section("section");
constexpr vl::TextColumn type("type");
// The only column of kana that may be NULL.
constexpr vl::OptionalTextColumn alterRomaji("alter_romaji");
}  // namespace kana

namespace history {
// Each localized text has a base, an _en and a _tc column, and none of them may be NULL.
constexpr vl::SqlTable table("history");
constexpr vl::IntColumn id("id");
constexpr vl::TextColumn htmlName("html_name");
constexpr vl::TextColumn name("name");
constexpr vl::TextColumn nameEN("name_en");
constexpr vl::TextColumn nameTC("name_tc");
constexpr vl::TextColumn icon("icon");
constexpr vl::TextColumn shortDesc("short_desc");
constexpr vl::TextColumn shortDescEN("short_desc_en");
constexpr vl::TextColumn shortDescTC("short_desc_tc");
constexpr vl::TextColumn historyTime("history_time");
constexpr vl::TextColumn historyTimeEN("history_time_en");
constexpr vl::TextColumn historyTimeTC("history_time_tc");
}  // namespace history

namespace words {
// ContentRows::readWord reads every column of this table except pinyin.
constexpr vl::SqlTable table("words");
constexpr vl::IntColumn id("id");
constexpr vl::OptionalTextColumn kanji("kanji");
constexpr vl::OptionalTextColumn hiragana("hiragana");
constexpr vl::OptionalTextColumn katakana("katakana");
constexpr vl::TextColumn romaji("romaji");
constexpr vl::IntColumn pronounce("pronounce");
constexpr vl::TextColumn meaning("meaning");
// Stored as an integer; readWord treats any non-zero value as true.
constexpr vl::IntColumn hasScene("has_scene");
constexpr vl::OptionalTextColumn significance("significance");
constexpr vl::OptionalTextColumn sceneName("scene_name");
// May be NULL; readWord narrows it to an optional int with the same range check.
constexpr vl::OptionalIntColumn kanaID("kana_id");
constexpr vl::TextColumn meaningEN("meaning_en");
constexpr vl::OptionalTextColumn significanceEN("significance_en");
constexpr vl::TextColumn meaningTC("meaning_tc");
constexpr vl::OptionalTextColumn significanceTC("significance_tc");
constexpr vl::OptionalTextColumn pinyin("pinyin");
}  // namespace words

namespace number {
constexpr vl::SqlTable table("number");
constexpr vl::IntColumn id("id");
constexpr vl::IntColumn number("number");
constexpr vl::TextColumn hiragana("hiragana");
constexpr vl::TextColumn romaji("romaji");
}  // namespace number

namespace calender {
// ContentRows::readCalender reads every column of this table, in its own positional order.
constexpr vl::SqlTable table("calender");
constexpr vl::IntColumn id("id");
// Holds a CalenderData::Type value: 0 for a day of the month, 1 for a month, 2 for a weekday.
constexpr vl::IntColumn type("type");
constexpr vl::TextColumn romaji("romaji");
constexpr vl::TextColumn kanji("kanji");
constexpr vl::TextColumn hiragana("hiragana");
constexpr vl::OptionalTextColumn traditionalName("traditional_name");
constexpr vl::OptionalTextColumn traditionalNameRomaji("traditional_name_romaji");
constexpr vl::OptionalTextColumn traditionalNameHiragana("traditional_name_hiragana");
constexpr vl::OptionalTextColumn significance("significance");
constexpr vl::OptionalTextColumn significanceEN("significance_en");
// Required, unlike the other localized calendar columns, which may be NULL.
constexpr vl::TextColumn kanjiEN("kanji_en");
constexpr vl::OptionalTextColumn significanceTC("significance_tc");
}  // namespace calender

}  // namespace ContentSchema
