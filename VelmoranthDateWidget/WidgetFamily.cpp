/*
 * Maps each family to its short name and back through one table, so both directions stay in step.
 * An unknown name gives nullopt, and a value missing from the table gives an empty string.
 */
#include "WidgetFamily.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<WidgetFamily, const char*>, 3> names{{
    {WidgetFamily::systemSmall, "small"},
    {WidgetFamily::systemMedium, "medium"},
    {WidgetFamily::systemLarge, "large"},
}};

}  // namespace

QString widgetFamilyName(WidgetFamily family) {
    for (const auto& [known, name] : names) {
        if (known == family)
            return QString::fromLatin1(name);
    }
    return {};
}

std::optional<WidgetFamily> widgetFamilyNamed(const QString& name) {
    for (const auto& [family, known] : names) {
        if (name == QLatin1String(known))
            return family;
    }
    return std::nullopt;
}
