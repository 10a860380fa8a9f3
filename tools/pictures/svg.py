"""Small helpers that write SVG documents for the picture tool."""

import math


def document(width, height, body, view_box=None):
    box = view_box or f"0 0 {width} {height}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}">'
            f'{body}</svg>')


def linear(gid, top, bottom, x2, y2):
    """A gradient from the origin to (x2, y2) in user space, so any shape filled with it matches the ground."""
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(gid, colour, opacity):
    return (f'<radialGradient id="{gid}"><stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')


def seigaiha(x0, y0, width, height, radius, colour, stroke, ground):
    """The overlapping-waves pattern: rows of concentric rings, each hiding the row behind it
    with the ground fill, so only the upper half rings show."""
    rings = []
    row = 0
    y = y0
    while y < y0 + height + radius:
        offset = radius if row % 2 else 0
        x = x0 - radius + offset
        while x < x0 + width + radius:
            rings.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="url(#{ground})"/>')
            for k in (1.0, 0.72, 0.44):
                rings.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius * k:.1f}" fill="none" '
                             f'stroke="{colour}" stroke-width="{stroke}"/>')
            x += 2 * radius
        y += radius * 0.5
        row += 1
    return "".join(rings)


def arc_path(cx, cy, r, start_deg, end_deg):
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if (end_deg - start_deg) % 360 > 180 else 0
    return f"M{x0:.2f},{y0:.2f} A{r},{r} 0 {large} 1 {x1:.2f},{y1:.2f}"
