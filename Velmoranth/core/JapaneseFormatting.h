#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Japanese texts, whatever the interface language.

// The number written out in kanji numerals (123 -> "百二十三"), by ICU's
// "ja_JP" spell-out rules.
QString japaneseSpellOut(qint64 number);

// The full weekday name ("日曜日" for a Sunday). The date-time form takes the
// weekday of its own calendar date.
QString japaneseWeekdayName(const QDate& date);
QString japaneseWeekdayName(const QDateTime& moment);
