#pragma once

#include "VLStylePalette.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

// The colour theme of a practice screen and its cells.
class VLStyle {
public:
    enum Value : std::uint8_t { green, red, yellow, blue, gray, dark, purple };

    constexpr VLStyle(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // The theme's values, made anew at every call; the background image is
    // looked up by name each time.
    VLStylePalette palette() const;
    // The resource name of the theme's background image.
    QString backgroundImageName() const;

    static const QList<VLStyle>& allCases();
    // The red every palette with a red shares, made once on first use.
    static const QColor& accentRed();
    // The cream of texts on the green and red cards and themes (its red is
    // 241.9 of 255, not 242).
    static const QColor& cream();
    // The green of selections and accents outside the practice themes.
    static const QColor& accentGreen();

private:
    Value m_value;
};

inline size_t qHash(VLStyle style, size_t seed = 0) {
    return ::qHash(int(VLStyle::Value(style)), seed);
}

template <>
struct std::hash<VLStyle> {
    size_t operator()(VLStyle style) const noexcept { return std::hash<int>()(int(VLStyle::Value(style))); }
};
