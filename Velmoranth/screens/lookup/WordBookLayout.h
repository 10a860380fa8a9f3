#pragma once

#include <ListLayout.h>

// The word book's cards: one to a row, the full width of the view, each as
// high as its text needs, 20 points apart with 25 above the first and below
// the last.
class WordBookLayout : public vl::ListLayout {
public:
    WordBookLayout() {
        minimumLineSpacing = 20;
        sectionInset = QMarginsF(0, 25, 0, 25);
    }
};
