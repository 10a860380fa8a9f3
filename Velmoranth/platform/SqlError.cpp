/*
 * Keeps the message as the standard exception text in UTF-8 and converts it back on request.
 */
#include "SqlError.h"

namespace vl {

SqlError::SqlError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString SqlError::message() const {
    return QString::fromStdString(what());
}

}  // namespace vl
