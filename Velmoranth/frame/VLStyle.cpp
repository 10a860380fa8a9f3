/*
 * Maps each theme value to its background resource name and to a palette of nine values, built
 * fresh on each call. The colours come from helpers that take 0–255 channels and from a few fixed
 * named colours. The three shared colours are function-local statics, each made once on its first
 * call.
 */
#include "VLStyle.h"

namespace {

// Channels are given on the 0–255 scale and may be fractional.
QColor rgb(double red, double green, double blue) {
    return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0));
}

QColor withAlpha(Qt::GlobalColor base, double alpha) {
    QColor color(base);
    color.setAlphaF(float(alpha));
    return color;
}

// The named colours of the theme table.
const QColor W(Qt::white);
const QColor B(Qt::black);

QColor leaf() { return rgb(82, 125, 83); }
QColor brick() { return rgb(119, 45, 33); }
QColor sand() { return rgb(249, 218, 171); }
QColor sky() { return rgb(129, 205, 226); }
QColor violet() { return rgb(136, 93, 210); }

}  // namespace

const QColor& VLStyle::accentRed() {
    static const QColor red = rgb(208, 2, 27);
    return red;
}

const QColor& VLStyle::cream() {
    static const QColor cream = rgb(241.9, 232, 171);
    return cream;
}

const QColor& VLStyle::accentGreen() {
    static const QColor green = rgb(40, 170, 75);
    return green;
}

const QList<VLStyle>& VLStyle::allCases() {
    static const QList<VLStyle> cases{green, red, yellow, blue, gray, dark, purple};
    return cases;
}

QString VLStyle::backgroundImageName() const {
    switch (m_value) {
    case green: return "screen_green_bg";
    case red: return "screen_red_bg";
    case yellow: return "screen_yellow_bg";
    case blue: return "screen_blue_bg";
    case gray: return "screen_light_gray_bg";
    case dark: return "screen_dark_bg";
    case purple: return "screen_purple_bg";
    }
    // A value outside the enum gets an empty name.
    return {};
}

VLStylePalette VLStyle::palette() const {
    const vl::Image background = vl::Image::named(backgroundImageName());
    const QColor B39 = withAlpha(Qt::black, 0.39);
    const QColor B50 = withAlpha(Qt::black, 0.5);
    const QColor W43 = withAlpha(Qt::white, 0.43);
    // Entries follow the palette's field order: text, secondary, subtle, accent, accent text,
    // border, panel, icon tint, background. For example, yellow gives black text; brick for
    // secondary, accent, border and panel; and sand for accent text and icon tint.
    switch (m_value) {
    case green:
        return {W, W, B39, cream(), leaf(), W43, cream(), cream(), background};
    case red:
        return {W, cream(), B39, cream(), brick(), W43, cream(), cream(), background};
    case yellow:
        return {B, brick(), B50, brick(), sand(), brick(), brick(), sand(), background};
    case blue:
        return {W, W, B39, W, sky(), W43, W, W, background};
    case gray:
        return {B, accentRed(), B50, accentRed(), W, withAlpha(Qt::black, 0.6), B, W, background};
    case dark:
        return {W, W, withAlpha(Qt::white, 0.39), W, B, W43, W, W, background};
    case purple:
        return {W, W, B39, W, violet(), W43, W, W, background};
    }
    // A value outside the enum gets a default-constructed palette.
    return {};
}
