#pragma once

#include <QString>

#include <stdexcept>

// A widget cannot make or draw its entry: its content database, a calendar
// row or a picture is missing. The host catches it, so one broken widget
// never ends the others.
class WidgetFailure : public std::runtime_error {
public:
    explicit WidgetFailure(const QString& message) : std::runtime_error(message.toStdString()) {}
};
