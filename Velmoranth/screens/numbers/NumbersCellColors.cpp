/*
 * Gives the shared cell border: a faint label colour when dark, light grey otherwise.
 */
#include "NumbersCellColors.h"

#include <Appearance.h>
#include <SystemColors.h>

namespace NumbersCellColors {

QColor border() {
    return vl::Appearance::isDark() ? vl::SystemColors::quaternaryLabel() : QColor(244, 244, 244);
}

}  // namespace NumbersCellColors
