#pragma once

#include "Question.h"

#include <IdentifierSource.h>
#include <RandomSource.h>

#include <QList>
#include <QStringList>

// The mother-language baseline round: an introduction card and six choice
// questions on common words of the interface language ("en" English, "tc"
// traditional Chinese, anything else simplified Chinese). No content
// database is needed.
Question makeBaselineIntroQuestion(vl::IdentifierSource& ids = vl::IdentifierSource::system());
// The six choice questions, shuffled.
QList<Question> makeBaselineQuestions(vl::RandomSource& random = vl::RandomSource::system(),
                                      vl::IdentifierSource& ids = vl::IdentifierSource::system());
// The six words the round asks about, in table order.
QStringList baselineWordTable();
// The six words in a new random order, joined by "、", as the intro card lists them.
QString baselineWordLine(vl::RandomSource& random = vl::RandomSource::system());
