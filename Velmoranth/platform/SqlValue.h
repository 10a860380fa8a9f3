#pragma once

#include <QString>

#include <variant>

namespace vl {

// A value bound to a statement parameter.
using SqlValue = std::variant<qint64, QString>;

}  // namespace vl
