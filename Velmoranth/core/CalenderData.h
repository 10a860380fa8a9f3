#pragma once

#include <QList>
#include <QString>

#include <optional>

// The Japanese reading of one day of the month, month or weekday.
struct CalenderData {
    enum Type { dayOfMonth = 0, month = 1, weekday = 2 };

    int id = 0;
    int type = dayOfMonth;
    QString hiragana;
    QString romaji;
    // For a weekday, the full Japanese weekday name.
    QString kanji;
    std::optional<QString> traditional_name;
    std::optional<QString> traditional_name_romaji;
    std::optional<QString> traditional_name_hiragana;
    std::optional<QString> significance;
    std::optional<QString> significanceEN;
    QString kanji_en;
    std::optional<QString> significanceTC;

    // There is no Traditional Chinese form: "tc" shows `kanji`.
    QString localizedKanji() const;
    std::optional<QString> localizedSignificance() const;

    // The rows of one type, in the order given: days of the month and months
    // come in calendar order, so day d is element d - 1.
    static QList<CalenderData> ofType(const QList<CalenderData>& rows, Type type);
};
