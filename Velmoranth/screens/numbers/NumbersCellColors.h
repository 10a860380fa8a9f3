#pragma once

#include <QColor>

// The colours the number and date cells share.
namespace NumbersCellColors {

// The border of the number field and of the date card's header for the
// appearance in use: a light grey, or the faint separator of dark screens.
QColor border();

}  // namespace NumbersCellColors
