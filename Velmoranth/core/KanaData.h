#pragma once

#include <QList>
#include <QString>

#include <optional>

// One kana of the chart, as the content database holds it.
struct KanaData {
    int index = 0;
    QString romaji;
    QString hiragana;
    QString katakana;
    QString hiraganaOrigin;
    QString katakanaOrigin;
    // `row` and `section` together identify the kana within the chart.
    QString row;
    QString section;
    // "kana", "diacritic" or "digraph".
    QString type;
    // Another romanisation accepted as a right spelling.
    std::optional<QString> alter_romaji;

    static constexpr int blankCellIndex = 1000;
    static constexpr const char* hiraganaLearnedSuffix = "_hiragana_learned";
    static constexpr const char* katakanaLearnedSuffix = "_katakana_learned";

    // The empty cell the chart grid pads its lines with.
    static KanaData blankCell();
    bool isBlankCell() const { return index == blankCellIndex; }

    // Learned flags in the standard settings suite, one per script.
    void setHiraganaLearned(bool learned) const;
    void setKatakanaLearned(bool learned) const;
    void setLearned(bool learned, const QString& suffix) const;
    bool isHiraganaLearned() const;
    bool isKatakanaLearned() const;
    bool isLearned(const QString& suffix) const;

    // The kanas of this one's lesson: its section and type, in content order,
    // followed by the syllabic n when the section is "origin". The first form
    // searches the shared reader's kana list.
    QList<KanaData> sameGroupKanas() const;
    QList<KanaData> sameGroupKanas(const QList<KanaData>& allKanas) const;

    bool operator==(const KanaData&) const = default;

    // Whether a learner asked for this kana's reading could mean `other` too
    // (じ and ぢ both read "ji"): their romaji or accepted alternatives meet.
    bool readsLike(const KanaData& other) const;
};
