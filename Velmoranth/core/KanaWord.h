#pragma once

#include <QString>

#include <optional>

// One example word.
struct KanaWord {
    int id = 0;
    std::optional<QString> kanji;
    std::optional<QString> hiragana;
    std::optional<QString> katakana;
    QString romaji;
    int pronounce = 0;
    QString meaning;
    bool hasScene = false;
    std::optional<QString> significance;
    std::optional<QString> sceneName;
    // The `index` of the kana the word illustrates.
    std::optional<int> kanaID;
    QString meaningEN;
    std::optional<QString> significanceEN;
    QString meaningTC;
    std::optional<QString> significanceTC;

    QString localizedMeaning() const;
    // No fall-back to another language: an absent note stays absent.
    std::optional<QString> localizedSignificance() const;
};
