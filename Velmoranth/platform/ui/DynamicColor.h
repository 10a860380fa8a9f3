#pragma once

#include <QColor>

namespace vl {

// A colour that follows the appearance: one value for the light appearance,
// one for the dark.
struct DynamicColor {
    QColor light;
    QColor dark;

    DynamicColor() = default;
    DynamicColor(const QColor& both) : light(both), dark(both) {}
    DynamicColor(const QColor& lightColor, const QColor& darkColor) : light(lightColor), dark(darkColor) {}

    QColor resolved(bool darkAppearance) const { return darkAppearance ? dark : light; }
    // The value for the appearance now in use.
    QColor resolved() const;

    bool operator==(const DynamicColor&) const = default;
};

}  // namespace vl
