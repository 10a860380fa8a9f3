#pragma once

#include <QString>

// The fixed verdict the handwriting check flashes for the classifier's
// confidence in the shown kana.
class HandwritingVerdict {
public:
    static constexpr float excellentAbove = 0.7f;
    static constexpr float fairAbove = 0.5f;

    static QString forConfidence(float confidence);
};
