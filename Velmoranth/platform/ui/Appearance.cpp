/*
 * Decides whether the program draws dark: a test override first, then $VELMORANTH_APPEARANCE, then
 * the application palette. When dark is chosen over a light palette, matchApplicationPalette swaps
 * in darkPalette, keeping the replaced palette so it can be restored when the choice goes away.
 */
#include "Appearance.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace vl {

namespace {

// Set by setDarkForTesting; nullopt defers to the environment variable and then the palette.
std::optional<bool> testOverride;
// The palette in use before ours replaced it.
std::optional<QPalette> paletteFound;

std::optional<bool> chosen() {
    if (testOverride)
        return testOverride;
    // The variable is compared case-insensitively; any value other than dark or light counts as no
    // choice.
    const QString env = qEnvironmentVariable("VELMORANTH_APPEARANCE").toLower();
    if (env == "dark" || env == "light")
        return env == "dark";
    return std::nullopt;
}

bool isDarkPalette(const QPalette& palette) {
    // A palette counts as dark when its window background is less light than its window text;
    // equal lightness counts as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

}  // namespace

bool Appearance::isDark() {
    if (const auto dark = chosen())
        return *dark;
    return isDarkPalette(QGuiApplication::palette());
}

void Appearance::setDarkForTesting(std::optional<bool> dark) {
    testOverride = dark;
    matchApplicationPalette();
}

void Appearance::matchApplicationPalette() {
    // Palettes are set only in a widget application; under a QGuiApplication or QCoreApplication
    // this does nothing.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const bool darkByChoice = chosen().value_or(false);
    // The palette is saved only when swapping. A desktop already dark keeps its own palette, and a
    // repeated call while dark does nothing because a palette is already saved.
    if (darkByChoice && !paletteFound && !isDarkPalette(QGuiApplication::palette())) {
        paletteFound = QGuiApplication::palette();
        QApplication::setPalette(darkPalette());
    } else if (!darkByChoice && paletteFound) {
        const QPalette found = *paletteFound;
        paletteFound.reset();
        QApplication::setPalette(found);
    }
}

QPalette Appearance::darkPalette() {
    const QColor text = Qt::white;
    const QColor dimmed(142, 142, 147);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(64, 64, 68));
    dark.setColor(QPalette::AlternateBase, QColor(58, 58, 60));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(58, 58, 60));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(10, 132, 255));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::ToolTipBase, QColor(58, 58, 60));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, dimmed);
    // Disabled text in all three text roles uses the same grey as placeholder text.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, dimmed);
    return dark;
}

bool Appearance::changedBy(const QEvent* event) {
    return event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
}

}  // namespace vl
