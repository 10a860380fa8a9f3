/*
 * Returns the build's version macro as text, or none when the macro is empty.
 */
#include "AppVersion.h"

std::optional<QString> appVersion() {
    const QString version = QStringLiteral(VELMORANTH_VERSION);
    if (version.isEmpty())
        return std::nullopt;
    return version;
}
