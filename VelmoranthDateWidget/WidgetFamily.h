#pragma once

#include <QList>
#include <QString>

#include <optional>

// The sizes a widget comes in. The bundle's widgets offer small and medium;
// a view asked for any other family shows a plain greeting.
enum class WidgetFamily { systemSmall, systemMedium, systemLarge };

// "small", "medium", "large": the names the command line and the saved
// placements use.
QString widgetFamilyName(WidgetFamily family);
std::optional<WidgetFamily> widgetFamilyNamed(const QString& name);
