/*
 * Picks the colour for whichever appearance is in use when it is called.
 */
#include "DynamicColor.h"

#include "Appearance.h"

namespace vl {

QColor DynamicColor::resolved() const {
    return resolved(Appearance::isDark());
}

}  // namespace vl
