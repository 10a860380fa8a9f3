/*
 * Applies the row spacing and insets declared with the class.
 */
#include "SummeryLayout.h"

SummeryLayout::SummeryLayout() {
    setSpacing(lineSpacing);
    setContentsMargins(sectionInsets);
}
