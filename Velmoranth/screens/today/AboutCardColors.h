#pragma once

#include <DynamicColor.h>

// The grey of the about rows' cards: RGB 245 in the light appearance, the
// raised grey of dark screens in the dark one.
inline const vl::DynamicColor aboutCardColor{QColor(245, 245, 245), QColor(28, 28, 30)};
