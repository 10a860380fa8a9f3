"""Full-screen theme backgrounds and the card grounds: a quiet gradient, two soft
glows and a band of the overlapping-waves pattern, in the colours of a theme."""

from palette import GREEN, THEMES
from svg import document, linear, radial, seigaiha

SCREEN_SIZE = (900, 1200)
CARD_SIZE = (700, 280)
# The training cards show about 140 points square: a bigger ground only costs
# decoding and memory at start.
SMALL_CARD_SIZE = (160, 160)
STRIP_SIZE = (700, 200)


def ground(theme, width, height, wave_radius, corner=0, wave_rows=3.2):
    top, bottom, glow, motif, opacity = THEMES[theme]
    defs = f"<defs>{linear('g', top, bottom, 0, height)}</defs>"
    band_height = wave_radius * wave_rows
    band_top = height - band_height
    body = [defs]
    if corner:
        body.append(f'<clipPath id="round"><rect width="{width}" height="{height}" rx="{corner}"/></clipPath>'
                    f'<g clip-path="url(#round)">')
    body.append(f'<rect width="{width}" height="{height}" fill="url(#g)"/>')
    # Flat, faint discs rather than blurred glows: as calm, and they keep the files small.
    big = max(width, height)
    body.append(f'<circle cx="{width * 0.12:.0f}" cy="{height * 0.08:.0f}" r="{big * 0.42:.0f}" '
                f'fill="{glow}" opacity="0.22"/>')
    body.append(f'<circle cx="{width * 0.95:.0f}" cy="{height * 0.5:.0f}" r="{big * 0.22:.0f}" '
                f'fill="{glow}" opacity="0.14"/>')
    body.append(f'<g opacity="{opacity}">'
                f'{seigaiha(0, band_top, width, band_height, wave_radius, motif, max(1.0, wave_radius / 14), "g")}'
                f'</g>')
    if corner:
        body.append("</g>")
    return document(width, height, "".join(body))


def screen_backgrounds():
    names = {"green": "screen_green_bg", "red": "screen_red_bg", "yellow": "screen_yellow_bg",
             "blue": "screen_blue_bg", "light_gray": "screen_light_gray_bg", "dark": "screen_dark_bg",
             "purple": "screen_purple_bg"}
    w, h = SCREEN_SIZE
    return [(name, w, h, ground(theme, w, h, 46)) for theme, name in names.items()]


def card_grounds():
    w, h = CARD_SIZE
    sw, sh = SMALL_CARD_SIZE
    tw, th = STRIP_SIZE
    cards = [("green_bg", w, h, ground("green", w, h, 30, wave_rows=2.6)),
             ("light_gray_bg", w, h, ground("light_gray", w, h, 30, wave_rows=2.6)),
             ("greenBg-cornered", tw, th, ground("green", tw, th, 26, corner=30, wave_rows=2.4)),
             ("history_bg", tw, th, ground("light_gray", tw, th, 24, wave_rows=2.2))]
    for theme in ("red", "yellow", "blue", "purple"):
        cards.append((f"{theme}_bg", sw, sh, ground(theme, sw, sh, 12, wave_rows=3.0)))
    return cards + [green_circle(), number_bubble(), date_ground("date_day_bg", "green"),
                    date_ground("date_month_bg", "yellow")]


def green_circle():
    size = 63
    body = (f"<defs>{linear('g', '#4cc56c', GREEN, size, size)}{radial('glow', '#ffffff', 0.35)}</defs>"
            f'<circle cx="31.5" cy="31.5" r="31.5" fill="url(#g)"/>'
            f'<ellipse cx="22" cy="16" rx="22" ry="14" fill="url(#glow)"/>')
    return ("green_circle_bg", size, size, document(size, size, body))


def number_bubble():
    w, h = 300, 160
    return ("number_bubble_bg", w, h, ground("yellow", w, h, 20, corner=30, wave_rows=2.4))


def date_ground(name, theme):
    size = 160
    return (name, size, size, ground(theme, size, size, 16, corner=30, wave_rows=2.6))
