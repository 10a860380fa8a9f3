#pragma once

#include <KanaWord.h>

#include <QList>

namespace vl {
class RandomSource;
}

// The words of the learner's word book ("UserLearningWords" of the app-group
// suite), shuffled. An absent or unusable list gives none; a stored empty
// list gives the whole word table, shuffled.
QList<KanaWord> learningWords(vl::RandomSource& random);
