"""Line icons (one 24-unit grid, round 2-unit strokes), the tiles of the about
rows, the card illustrations and the writing grid."""

from palette import CREAM, GREEN, INK
from svg import arc_path, document

ICON = 24
KANA_FONT = "Noto Sans CJK JP"


def line_icon(name, paths, colour=INK, size=ICON, fill_paths=""):
    body = (f'<g fill="none" stroke="{colour}" stroke-width="2" stroke-linecap="round" '
            f'stroke-linejoin="round">{paths}</g>{fill_paths}')
    return (name, size, size, document(size, size, body, "0 0 24 24"))


def speaker(colour):
    cone = f'<path d="M4 9.5h3.2L12 5.6v12.8l-4.8-3.9H4z" fill="{colour}" stroke="{colour}" stroke-width="1.6" stroke-linejoin="round"/>'
    waves = (f'<g fill="none" stroke="{colour}" stroke-width="2" stroke-linecap="round">'
             f'<path d="{arc_path(12, 12, 4.2, -40, 40)}"/><path d="{arc_path(12, 12, 7.6, -48, 48)}"/></g>')
    return document(ICON, ICON, cone + waves, "0 0 24 24")


def kana_glyph_icon():
    body = (f'<rect x="3" y="3" width="18" height="18" rx="5" fill="none" stroke="{INK}" stroke-width="2"/>'
            f'<text x="12" y="16.6" font-family="{KANA_FONT}" font-weight="bold" font-size="12" '
            f'text-anchor="middle" fill="{INK}">あ</text>')
    return ("あ", ICON, ICON, document(ICON, ICON, body, "0 0 24 24"))


def line_icons():
    close = '<path d="M7 7l10 10M17 7L7 17"/>'
    return [
        line_icon("e-remove", close),
        line_icon("xmark", close),
        line_icon("back", '<path d="M19 12H5M11 6l-6 6 6 6"/>'),
        line_icon("right-arrow", '<path d="M5 12h14M13 6l6 6-6 6"/>'),
        line_icon("pen", '<path d="M15.5 4.5l4 4L9 19H5v-4z"/><path d="M13 7l4 4"/>'),
        line_icon("eraser-33", '<path d="M14.5 4.8l4.7 4.7a1.6 1.6 0 0 1 0 2.2L11.4 19.5H7.6l-3-3a1.6 1.6 0 0 1 0-2.2z"/>'
                               '<path d="M9.2 10.1l4.7 4.7M11.4 19.5H20"/>'),
        line_icon("letter", '<rect x="3" y="5.5" width="18" height="13" rx="2.5"/><path d="M3.8 7l8.2 6 8.2-6"/>'),
        line_icon("logo-weibo", '<path d="M12 4.5c4.7 0 8.5 3 8.5 6.8s-3.8 6.8-8.5 6.8c-1 0-2-.1-2.9-.4L5 19.5l1.1-3.6'
                                'C4.4 14.7 3.5 13.1 3.5 11.3 3.5 7.5 7.3 4.5 12 4.5z"/>',
                  fill_paths=f'<g fill="{INK}"><circle cx="8.5" cy="11.3" r="1.2"/><circle cx="12" cy="11.3" r="1.2"/>'
                             f'<circle cx="15.5" cy="11.3" r="1.2"/></g>'),
        line_icon("logo-twitter", '<circle cx="12" cy="12" r="3.4"/>'
                                  '<path d="M15.4 9v4.2c0 1.6 1 2.6 2.4 2.6s2.7-1.2 2.7-3.8A8.5 8.5 0 1 0 16 19.4"/>'),
        line_icon("magnifier", '<circle cx="10.5" cy="10.5" r="6"/><path d="M15 15l5 5"/>'),
        line_icon("learning", '<path d="M12 6.5C10 5 7 4.5 3.5 5v13c3.5-.5 6.5 0 8.5 1.5 2-1.5 5-2 8.5-1.5V5'
                              'c-3.5-.5-6.5 0-8.5 1.5z"/><path d="M12 6.5v13"/>'),
        line_icon("origin", '<path d="M4 4.5h16M4 19.5h16"/><path d="M6.5 4.5v15h11v-15"/>'
                            f'<path d="{arc_path(12, 12, 3.2, -60, 250)}"/>'),
        kana_glyph_icon(),
        ("white-speaker", ICON, ICON, speaker("#ffffff")),
        ("green-speaker", ICON, ICON, speaker(GREEN)),
    ]


def tile(name, colour, symbol, size=40):
    body = (f'<rect width="40" height="40" rx="10" fill="{colour}"/>'
            f'<g fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" '
            f'stroke-linejoin="round">{symbol}</g>')
    return (name, size, size, document(size, size, body, "0 0 40 40"))


def gear_path():
    teeth = []
    for k in range(8):
        teeth.append(f'<rect x="18" y="7" width="4" height="5" rx="1" transform="rotate({k * 45} 20 20)" '
                     f'fill="#ffffff" stroke="none"/>')
    return "".join(teeth) + '<circle cx="20" cy="20" r="8"/><circle cx="20" cy="20" r="3"/>'


def about_tiles():
    return [
        tile("settings-gear", "#8e939c", gear_path()),
        tile("love-card", "#e06b6b", '<rect x="9" y="11" width="22" height="18" rx="3"/>'
                                    '<path d="M20 25.5s-5-3-5-6.2a2.6 2.6 0 0 1 5-1 2.6 2.6 0 0 1 5 1c0 3.2-5 6.2-5 6.2z" '
                                    'fill="#ffffff"/>'),
        tile("tovask_icon", "#4f8fd6", '<path d="M11 14l2.2 2.2 3.8-4M11 25l2.2 2.2 3.8-4M21 14.5h8M21 25.5h8"/>'),
    ]


def card_illustrations():
    size = 96
    book = ('<path d="M48 30c-9-6-21-7-32-5v44c11-2 23-1 32 5 9-6 21-7 32-5V25c-11-2-23-1-32 5z" fill="#ffffff" '
            'stroke="#6b6f78" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M48 30v44" stroke="#6b6f78" stroke-width="3"/>'
            '<path d="M24 38h16M24 46h16M24 54h12M56 38h16M56 46h16M56 54h12" stroke="#b7bac1" stroke-width="3" '
            'stroke-linecap="round"/>'
            '<path d="M64 25v20l5-4 5 4V24" fill="#d0021b" opacity="0.85"/>')

    def kana_tile(x, y, glyph, fill, colour):
        return (f'<rect x="{x}" y="{y}" width="32" height="32" rx="8" fill="{fill}"/>'
                f'<text x="{x + 16}" y="{y + 23.5}" font-family="{KANA_FONT}" font-weight="bold" font-size="20" '
                f'text-anchor="middle" fill="{colour}">{glyph}</text>')

    spell = (kana_tile(12, 16, "か", CREAM, "#772d21") + kana_tile(50, 16, "な", "#ffffff", "#772d21")
             + '<rect x="31" y="54" width="32" height="32" rx="8" fill="none" stroke="#ffffff" stroke-width="2.5" '
               'stroke-dasharray="5 4"/>'
             + '<path d="M41 70h12" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>')
    numbers = ''.join(
        f'<path d="M16 {24 + i * 24}h64" stroke="#772d21" stroke-width="3" stroke-linecap="round" opacity="0.55"/>'
        + ''.join(f'<ellipse cx="{26 + j * 15 + (12 if j >= n else 0)}" cy="{24 + i * 24}" rx="7" ry="6" '
                  f'fill="{"#772d21" if j < n else "#ffffff"}"/>' for j in range(4))
        for i, n in enumerate((1, 2, 3)))
    date = ('<rect x="16" y="20" width="64" height="62" rx="10" fill="#ffffff"/>'
            '<path d="M16 30a10 10 0 0 1 10-10h44a10 10 0 0 1 10 10v8H16z" fill="#d9503f"/>'
            '<path d="M32 14v12M64 14v12" stroke="#2c5f80" stroke-width="4" stroke-linecap="round"/>'
            f'<text x="48" y="72" font-family="{KANA_FONT}" font-weight="bold" font-size="28" text-anchor="middle" '
            'fill="#2c5f80">日</text>')
    swatches = ''.join(
        f'<g transform="rotate({angle} 30 78)"><rect x="22" y="14" width="17" height="66" rx="6" fill="{c}"/>'
        f'<circle cx="30.5" cy="70" r="3" fill="#ffffff" opacity="0.8"/></g>'
        for angle, c in ((-8, "#f2e8ab"), (8, "#f6b35b"), (24, "#e06b6b"), (40, "#6fbfdf"), (56, "#ffffff")))
    return [(name, size, size, document(size, size, body)) for name, body in (
        ("book", book), ("spell_hint", spell), ("numbers_hint", numbers), ("date_hint", date),
        ("pantone", swatches))]


def writing_grid():
    size = 300
    guide = 'stroke="#d8c9c0" stroke-width="1.5" stroke-dasharray="7 6"'
    body = (f'<rect width="{size}" height="{size}" fill="#fffdf8"/>'
            f'<path d="M150 0v300M0 150h300" {guide}/>'
            f'<path d="M0 0l300 300M300 0L0 300" stroke="#eadfd8" stroke-width="1" stroke-dasharray="4 7"/>')
    return ("grid", size, size, document(size, size, body))


def all_icons():
    return line_icons() + about_tiles() + card_illustrations() + [writing_grid()]
