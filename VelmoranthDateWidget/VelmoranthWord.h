#pragma once

#include "StaticConfiguration.h"

// The word widget: a word of the learner's word book an hour, beside the weekday.
struct VelmoranthWord {
    // The program asks for reloads of this kind after writing the word list.
    const QString kind = QStringLiteral("com.velmoranth.word");

    StaticConfiguration body() const;
};
