#include "Appearance.h"

#include <QGuiApplication>
#include <QPalette>

namespace vl {

namespace {

std::optional<bool> testOverride;

}  // namespace

bool Appearance::isDark() {
    if (testOverride)
        return *testOverride;
    const QString env = qEnvironmentVariable("VELMORANTH_APPEARANCE").toLower();
    if (env == "dark" || env == "light")
        return env == "dark";
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void Appearance::setDarkForTesting(std::optional<bool> dark) {
    testOverride = dark;
}

}  // namespace vl
