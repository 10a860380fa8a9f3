#pragma once

#include "VerticalFlowLayout.h"

// The lesson grid: one centred column of 63-point tiles per section, 45
// apart, 40 below the section's 60-point header and 40 above the next one;
// headers stay pinned while their section scrolls.
class LessonLayout : public vl::VerticalFlowLayout {
public:
    static constexpr qreal tileSide = 63;
    static constexpr qreal headerHeightPoints = 60;
    static constexpr qreal sectionInsetTop = 40;
    static constexpr qreal sectionInsetBottom = 40;

    LessonLayout();
    void prepare(qreal width) override;
};
