#pragma once

#include "KanaData.h"

// The screen that owns a kana chart: asked when the learner wants to write
// the kana shown on the chart's hint panel.
class KanaListDelegate {
public:
    virtual ~KanaListDelegate() = default;
    virtual void openStrokePractice(const KanaData& kana) = 0;
};
