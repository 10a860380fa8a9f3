"""Weekday pictures: each Japanese weekday is named after a heavenly body or an
element (sun, moon, fire, water, tree, metal, earth); "week_image/<romaji>" draws
that element and "color_bubble/<romaji>" is the weekday's coloured ground."""

from palette import WEEKDAY_COLOURS
from svg import document, linear

PICTURE = 130
BUBBLE = 340


def sun(light, deep):
    rays = "".join(f'<rect x="61" y="8" width="8" height="20" rx="4" fill="{deep}" transform="rotate({k * 45} 65 65)"/>'
                   for k in range(8))
    return rays + f'<circle cx="65" cy="65" r="30" fill="url(#g)"/>'


def moon(light, deep):
    return (f'<mask id="cut"><rect width="130" height="130" fill="#fff"/>'
            f'<circle cx="82" cy="52" r="34" fill="#000"/></mask>'
            f'<circle cx="62" cy="68" r="42" fill="url(#g)" mask="url(#cut)"/>'
            f'<circle cx="98" cy="28" r="4" fill="{deep}"/><circle cx="110" cy="52" r="2.5" fill="{deep}"/>')


def fire(light, deep):
    return (f'<path d="M65 12c6 20 30 30 30 60a30 30 0 0 1-60 0c0-14 8-22 14-30 2 10 6 14 10 16 '
            f'0-16-4-28 6-46z" fill="url(#g)"/>'
            f'<path d="M65 62c4 10 14 14 14 26a14 14 0 0 1-28 0c0-8 8-14 14-26z" fill="{light}"/>')


def water(light, deep):
    return (f'<path d="M65 14c14 22 32 40 32 60a32 32 0 0 1-64 0c0-20 18-38 32-60z" fill="url(#g)"/>'
            f'<path d="M50 78a16 16 0 0 0 12 16" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
            f'opacity="0.8"/>')


def tree(light, deep):
    return (f'<rect x="59" y="70" width="12" height="46" rx="5" fill="#8a6a4a"/>'
            f'<circle cx="65" cy="52" r="34" fill="url(#g)"/>'
            f'<circle cx="42" cy="70" r="18" fill="{deep}"/><circle cx="88" cy="70" r="18" fill="{deep}"/>'
            f'<circle cx="54" cy="40" r="8" fill="{light}" opacity="0.8"/>')


def metal(light, deep):
    return (f'<circle cx="65" cy="65" r="46" fill="url(#g)"/>'
            f'<circle cx="65" cy="65" r="38" fill="none" stroke="{light}" stroke-width="4"/>'
            f'<rect x="53" y="53" width="24" height="24" rx="3" fill="#ffffff"/>'
            f'<path d="M40 44a32 32 0 0 1 18-14" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
            f'opacity="0.7"/>')


def earth(light, deep):
    return (f'<path d="M10 108l34-52 18 24 16-30 42 58z" fill="url(#g)"/>'
            f'<path d="M62 80l16-30 10 14" fill="none" stroke="{light}" stroke-width="5" stroke-linejoin="round" '
            f'stroke-linecap="round"/>'
            f'<rect x="10" y="106" width="110" height="10" rx="5" fill="{deep}"/>')


ELEMENTS = {"日": sun, "月": moon, "火": fire, "水": water, "木": tree, "金": metal, "土": earth}


def element_of(row):
    char = row["kanji"][:1]
    if char not in ELEMENTS:
        raise SystemExit(f"weekday {row['romaji']}: no picture for {row['kanji']}")
    return char


def week_image(row):
    char = element_of(row)
    light, deep = WEEKDAY_COLOURS[char]
    body = f"<defs>{linear('g', light, deep, PICTURE, PICTURE)}</defs>{ELEMENTS[char](light, deep)}"
    return (f"week_image/{row['romaji']}", PICTURE, PICTURE, document(PICTURE, PICTURE, body))


def colour_bubble(row):
    light, deep = WEEKDAY_COLOURS[element_of(row)]
    s = BUBBLE
    body = (f"<defs>{linear('g', light, deep, 0, s)}</defs>"
            f'<rect width="{s}" height="{s}" fill="url(#g)"/>'
            f'<circle cx="{s * 0.2}" cy="{s * 0.18}" r="{s * 0.42}" fill="#ffffff" opacity="0.16"/>'
            f'<circle cx="{s * 0.86}" cy="{s * 0.8}" r="{s * 0.3}" fill="#ffffff" opacity="0.12"/>'
            f'<circle cx="{s * 0.7}" cy="{s * 0.28}" r="{s * 0.1}" fill="#ffffff" opacity="0.15"/>'
            f'<circle cx="{s * 0.12}" cy="{s * 0.86}" r="{s * 0.16}" fill="#ffffff" opacity="0.10"/>')
    return (f"color_bubble/{row['romaji']}", s, s, document(s, s, body))


def weekday_pictures(rows):
    return [p for row in rows for p in (week_image(row), colour_bubble(row))]
