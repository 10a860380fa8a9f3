#pragma once

#include "ConvertType.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

// Reads a non-negative number in Japanese (kanji numerals, hiragana or
// romaji) by the myriad system: groups of four digits, 万 and 億, and the
// sound-changed forms of 300, 600, 800, 3000 and 8000.
class JapaneseNumberConverter {
public:
    // The reading, or none when the number has ten or more integer digits or
    // is not plain digits with at most one decimal point ("12", "0.25").
    // Leading zeros and trailing decimal zeros are read as the number's own
    // decimal text would be written ("007.50" reads as 7.5).
    std::optional<QString> convert(const QString& number, ConvertType type);
    // Negative and non-finite numbers give none.
    std::optional<QString> convert(double number, ConvertType type);

    // The writing of the conversion in progress; convert() sets it and the
    // group readings below use it (they give an empty text while it is none).
    std::optional<ConvertType> type() const { return m_type; }
    void setType(std::optional<ConvertType> type) { m_type = type; }

    // Readings of digit groups, parts separated by single blanks.
    QString convertTens(QStringView digits) const;
    QString convertHundreds(QStringView digits) const;
    QString convertThousands(QStringView digits) const;
    // Five to nine digits; anything longer or shorter gives "nothing".
    QString convertLarge(QStringView digits) const;
    QString convertDecimals(QStringView digits) const;

    // The 21 readings of a writing by key ("0".."9", ".", "10", "100",
    // "1000", "10000", "100000000", "300", "600", "800", "3000", "8000").
    static const QHash<QString, QString>& readings(ConvertType type);

private:
    std::optional<ConvertType> m_type;
};
