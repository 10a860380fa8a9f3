#pragma once

#include <QString>

namespace vl {

// Stops the program with a short fixed message, for faults of the program's
// own resources that leave nothing sensible to carry on with.
[[noreturn]] void fatal(const QString& message);

}  // namespace vl
