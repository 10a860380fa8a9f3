#pragma once

#include <ListLayout.h>

// The numbers-and-dates screen's layout: one full-width cell per section
// under a 60-point header, sections 20 apart, 10 points above the first and
// below each.
class NumbersAndDateLayout : public vl::ListLayout {
public:
    NumbersAndDateLayout() {
        minimumLineSpacing = 20;
        headerHeight = 60;
        sectionInset = QMarginsF(0, 10, 0, 10);
    }
};
