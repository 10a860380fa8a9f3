#pragma once

#include <QFont>

namespace vl {

// The platform's system font at a size in points; a point is one logical
// pixel here, as on the system the sizes were chosen for.
QFont systemFont(qreal size, QFont::Weight weight = QFont::Normal);
QFont boldSystemFont(qreal size);

}  // namespace vl
