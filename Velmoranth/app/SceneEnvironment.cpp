/*
 * Reads the system's major version into an otherwise default environment; a version without a
 * leading number gives 0.
 */
#include "SceneEnvironment.h"

#include <QSysInfo>
#include <QVersionNumber>

SceneEnvironment SceneEnvironment::current() {
    SceneEnvironment environment;
    environment.systemMajorVersion = QVersionNumber::fromString(QSysInfo::productVersion()).majorVersion();
    return environment;
}
