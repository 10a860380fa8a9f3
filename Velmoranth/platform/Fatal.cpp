/*
 * Logs the message as fatal and stops the process.
 */
#include "Fatal.h"

#include <QtGlobal>

#include <cstdlib>

namespace vl {

void fatal(const QString& message) {
    qFatal("%s", qPrintable(message));
    // Stops the process even if qFatal returns.
    std::abort();
}

}  // namespace vl
