#pragma once

#include "KanaData.h"
#include "Question.h"

#include <RandomSource.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The tiles of a word to spell: the word's characters in the target script
// mixed with other kana, so that the tile count is the next multiple of four
// above the word's length.
struct SpellAnswerTiles {
    // The word in the target script; none when it cannot be spelled in tiles.
    std::optional<QString> rightAnswer;
    QStringList tiles;
};

// The user-perceived characters of `text`: a kana with its voicing mark is one.
QStringList characters(const QString& text);

// For a word question with a hiragana or katakana target: the word's
// characters and the distractors, shuffled. Anything else gives no tiles.
SpellAnswerTiles makeAnswerTiles(const std::optional<Question>& question, const QList<KanaData>& allKanaData,
                                 vl::RandomSource& random);

// Kana to mix in with `chars`: as many as bring the count to the next
// multiple of four, each the first character of a kana's writing in the
// question's target script, all different and none a character of the word.
// Fewer only when the kana run out.
QStringList distractorCharacters(const QStringList& chars, const Question& question,
                                 const QList<KanaData>& allKanaData, vl::RandomSource& random);
