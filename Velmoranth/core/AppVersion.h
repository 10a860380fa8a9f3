#pragma once

#include <QString>

#include <optional>

// The program's version text ("1.0.0"), taken from the build so that the
// widget and the tests see the same value as the program.
std::optional<QString> appVersion();
