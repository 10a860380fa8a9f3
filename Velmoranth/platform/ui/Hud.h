#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vl {

// The heads-up indicator: a short text flashed in the middle of the current
// window for a fixed time, then an optional completion. A newer flash
// replaces the text on show; every completion still runs once, on time.
class Hud {
public:
    static void flash(const QString& text, double seconds, std::function<void()> completion = {});
    // The same over a given window (the active one when null).
    static void flash(QWidget* window, const QString& text, double seconds, std::function<void()> completion = {});

    // The window a flash goes over: the active window, else the last shown.
    static QWidget* currentWindow();
    // The text on show, empty when nothing is.
    static QString visibleText();
};

}  // namespace vl
