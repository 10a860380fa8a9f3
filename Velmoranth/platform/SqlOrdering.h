#pragma once

#include <QString>

namespace vl {

// One ORDER BY term: a quoted column and its direction.
struct SqlOrdering {
    QString sql;
};

}  // namespace vl
