#pragma once

#include "VerticalFlowLayout.h"

// The tile grid: four square tiles to a row, the chart margin left over shared
// out between them, rows 10 apart.
class SpellKanaAnswersLayout : public vl::VerticalFlowLayout {
public:
    SpellKanaAnswersLayout();
    void prepare(qreal width) override;
};
