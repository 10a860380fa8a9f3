"""Synthetic handwriting: kana drawn as a learner draws them on the canvas.

Two sources of shapes, both distorted the same way before they are drawn with a
constant-width pen:
  * KanjiVG strokes (polylines in a 109-unit box), with per-stroke wobble,
    endpoint jitter and small per-stroke shifts and turns;
  * glyphs of Japanese fonts, thinned to their skeleton, so a font's weight and
    serifs do not matter and the result looks like pen strokes too.
Both are placed on a square canvas at a random size and position, turned,
sheared, squeezed and bent by a smooth elastic field. A hardness between 0
(neat) and 1 (hurried) scales every distortion.

Besides kana, `draw_ink` makes marks that are no kana at all (scribbles, dots,
hatching, grids, spirals, zigzags, scattered strokes, an empty canvas), which
the model learns to leave unclaimed.

Every sample is returned as the canvas image after inversion (light strokes on
black), uint8, canvas x canvas pixels; `preprocess.fit` brings it to the model
input.
"""
import math

import cv2
import numpy as np
from PIL import Image, ImageDraw, ImageFont

# The handwriting canvas is 300 points square with a 6-point pen; on other
# screens both scale together within these bounds.
PEN_WIDTH_FRACTION = (0.017, 0.026)
# A learner may write small, in a corner: down to a quarter of the canvas.
GLYPH_FRACTION = (0.25, 0.92)


def _resample(line, step):
    pts = np.asarray(line, dtype=np.float64)
    if len(pts) < 2:
        return pts
    seg = np.hypot(*np.diff(pts, axis=0).T)
    dist = np.concatenate([[0.0], np.cumsum(seg)])
    total = dist[-1]
    if total < 1e-6:
        return pts[:1]
    n = max(2, int(math.ceil(total / step)) + 1)
    s = np.linspace(0.0, total, n)
    return np.stack([np.interp(s, dist, pts[:, 0]), np.interp(s, dist, pts[:, 1])], axis=1)


def _jitter_ends(pts, rng, hardness):
    """Shortens or overshoots each end a little, as a hurried pen does."""
    if len(pts) < 3:
        return pts
    length = np.hypot(*np.diff(pts, axis=0).T).sum()
    out = pts
    reach = 0.3 + 0.7 * hardness
    for end in (0, 1):
        delta = rng.uniform(-0.12, 0.08) * reach * length
        if end == 1:
            out = out[::-1]
        if delta < 0:
            seg = np.hypot(*np.diff(out, axis=0).T)
            cut = np.searchsorted(np.cumsum(seg), -delta)
            out = out[min(cut, len(out) - 2):]
        else:
            tangent = out[0] - out[min(3, len(out) - 1)]
            norm = np.hypot(*tangent)
            if norm > 1e-6:
                out = np.vstack([out[0] + tangent / norm * delta, out])
        if end == 1:
            out = out[::-1]
    return out


def _wobble(pts, rng, hardness):
    """Bends a stroke sideways by a slow wave plus a little tremor."""
    if len(pts) < 3:
        return pts
    d = np.gradient(pts, axis=0)
    norm = np.hypot(d[:, 0], d[:, 1])[:, None]
    normal = np.stack([-d[:, 1], d[:, 0]], axis=1) / np.maximum(norm, 1e-6)
    s = np.arange(len(pts), dtype=np.float64)
    wave = rng.uniform(0.0, 0.2 + 0.9 * hardness) * np.sin(2 * math.pi * s / rng.uniform(25, 80) + rng.uniform(0, 2 * math.pi))
    tremor = np.convolve(rng.normal(0, 0.3, len(pts)), np.ones(7) / 7, mode="same")
    return pts + normal * (wave + tremor)[:, None]


def _stroke_affine(pts, rng, hardness):
    c = pts.mean(axis=0)
    spread = 0.3 + 0.7 * hardness
    a = math.radians(rng.normal(0, 5 * spread))
    k = rng.uniform(1 - 0.12 * spread, 1 + 0.12 * spread)
    rot = np.array([[math.cos(a), -math.sin(a)], [math.sin(a), math.cos(a)]]) * k
    return (pts - c) @ rot.T + c + rng.normal(0, 2.0 * spread, 2)


class ElasticField:
    """A smooth random displacement over the unit square (bilinear on a coarse grid)."""

    def __init__(self, rng, strength, grid=4):
        self.grid = grid
        self.dx = rng.normal(0, strength, (grid, grid))
        self.dy = rng.normal(0, strength, (grid, grid))

    def _sample(self, table, u, v):
        g = self.grid - 1
        x = np.clip(u, 0, 1) * g
        y = np.clip(v, 0, 1) * g
        x0 = np.minimum(np.floor(x).astype(int), g - 1)
        y0 = np.minimum(np.floor(y).astype(int), g - 1)
        fx = x - x0
        fy = y - y0
        return (table[y0, x0] * (1 - fx) * (1 - fy) + table[y0, x0 + 1] * fx * (1 - fy)
                + table[y0 + 1, x0] * (1 - fx) * fy + table[y0 + 1, x0 + 1] * fx * fy)

    def displace(self, u, v):
        return self._sample(self.dx, u, v), self._sample(self.dy, u, v)


def _shape_matrix(rng, hardness):
    """Rotation, shear and squeeze of the whole character."""
    spread = 0.25 + 0.75 * hardness
    a = math.radians(rng.uniform(-8, 8) * spread)
    shear = rng.uniform(-0.15, 0.15) * spread
    squeeze = math.exp(rng.uniform(-0.16, 0.16) * spread)
    rot = np.array([[math.cos(a), -math.sin(a)], [math.sin(a), math.cos(a)]])
    return rot @ np.array([[1.0, shear], [0.0, 1.0]]) @ np.diag([squeeze, 1 / squeeze])


def _placement(bbox_min, bbox_max, canvas, rng, fraction=GLYPH_FRACTION):
    """Scale and offset that put a box of points at a random size and place on the canvas."""
    size = max(bbox_max - bbox_min)
    target = canvas * rng.uniform(*fraction)
    scale = target / max(size, 1e-6)
    extent = (bbox_max - bbox_min) * scale
    room = np.maximum(canvas - extent, 0)
    # Many learners write near the middle of the grid; many do not.
    centred = rng.random() < 0.5
    frac = np.clip(rng.normal(0.5, 0.12, 2), 0, 1) if centred else rng.uniform(0, 1, 2)
    offset = room * frac - bbox_min * scale
    return scale, offset


def _pen_width(canvas, rng):
    return canvas * rng.uniform(*PEN_WIDTH_FRACTION)


def _ink(rng):
    """Full white mostly; sometimes dimmer, as a coloured pen turns out after inversion."""
    return 255 if rng.random() < 0.75 else int(rng.uniform(110, 255))


def _elastic_strength(rng, hardness):
    return rng.uniform(0.5, 1.0 + 2.5 * hardness)


def draw_strokes(strokes, canvas, rng, hardness, fraction=GLYPH_FRACTION):
    """One KanjiVG character as a learner's drawing, inverted."""
    lines = []
    for line in strokes:
        pts = _resample(line, 1.0)
        pts = _jitter_ends(pts, rng, hardness)
        pts = _wobble(pts, rng, hardness)
        pts = _stroke_affine(pts, rng, hardness)
        lines.append(pts)
    field = ElasticField(rng, strength=_elastic_strength(rng, hardness))
    shape = _shape_matrix(rng, hardness)
    moved = []
    for pts in lines:
        ddx, ddy = field.displace(pts[:, 0] / 109.0, pts[:, 1] / 109.0)
        moved.append((pts + np.stack([ddx, ddy], axis=1)) @ shape.T)
    every = np.vstack(moved)
    scale, offset = _placement(every.min(axis=0), every.max(axis=0), canvas, rng, fraction)
    width = _pen_width(canvas, rng)
    shift = 4
    img = np.zeros((canvas, canvas), np.uint8)
    polys = [np.round((pts * scale + offset) * (1 << shift)).astype(np.int32) for pts in moved]
    cv2.polylines(img, polys, False, _ink(rng), max(1, int(round(width))), cv2.LINE_AA, shift)
    return img


def _pen_lines(lines, canvas, rng, fraction):
    """Polylines in a unit box, placed like a kana and drawn with the pen, inverted."""
    every = np.vstack(lines)
    # A box of at least half a unit, so that a dot stays a dot.
    centre = (every.min(axis=0) + every.max(axis=0)) / 2
    half = np.maximum((every.max(axis=0) - every.min(axis=0)) / 2, 0.25)
    scale, offset = _placement(centre - half, centre + half, canvas, rng, fraction)
    img = np.zeros((canvas, canvas), np.uint8)
    polys = [np.round((pts * scale + offset) * 16).astype(np.int32) for pts in lines]
    cv2.polylines(img, polys, False, _ink(rng), max(1, int(round(_pen_width(canvas, rng)))), cv2.LINE_AA, 4)
    return img


def _scribble(rng):
    """A pen going round and round over one patch: many turns, loops and crossings."""
    n = int(rng.integers(150, 900))
    heading = rng.uniform(0, 2 * math.pi)
    turn = 0.0
    pos = np.zeros(2)
    pts = [pos.copy()]
    for _ in range(n):
        turn = 0.8 * turn + rng.normal(0, 0.35)
        heading += turn
        pos = pos + 0.02 * np.array([math.cos(heading), math.sin(heading)])
        # A pull back to the middle keeps the scribble on its patch.
        pos -= 0.04 * pos
        pts.append(pos.copy())
    pts = np.asarray(pts)
    return [(pts - pts.min(axis=0)) / max(np.ptp(pts, axis=0).max(), 1e-6)]


def _dots(rng):
    return [np.array([[x, y], [x + 0.004, y]]) for x, y in rng.uniform(0, 1, (int(rng.integers(1, 14)), 2))]


def _hatching(rng):
    """Five or more parallel lines at any angle."""
    count = int(rng.integers(5, 12))
    a = rng.uniform(0, math.pi)
    direction = np.array([math.cos(a), math.sin(a)])
    across = np.array([-direction[1], direction[0]])
    return [np.stack([across * i / count - direction * 0.5, across * i / count + direction * 0.5])
            + rng.normal(0, 0.01, (2, 2)) for i in range(count)]


def _grid(rng):
    """Three to six lines each way, crossing."""
    lines = []
    for across in (False, True):
        for at in np.linspace(0, 1, int(rng.integers(3, 7))):
            line = np.array([[0.0, at], [1.0, at]]) + rng.normal(0, 0.015, (2, 2))
            lines.append(line[:, ::-1] if across else line)
    return lines


def _spiral(rng):
    turns = rng.uniform(2.0, 5.0)
    t = np.linspace(0, turns * 2 * math.pi, int(80 * turns))
    r = t / t[-1]
    return [np.stack([r * np.cos(t), r * np.sin(t) * rng.uniform(0.6, 1.0)], axis=1)]


def _zigzag(rng):
    teeth = int(rng.integers(4, 11))
    x = np.linspace(0, 1, 2 * teeth + 1)
    y = np.where(np.arange(len(x)) % 2 == 0, 0.0, rng.uniform(0.15, 0.6)) + rng.normal(0, 0.02, len(x))
    return [np.stack([x, y], axis=1)]


def _scattered(rng):
    """Ten or more short strokes in every direction, strewn about."""
    out = []
    for _ in range(int(rng.integers(10, 25))):
        start = rng.uniform(0, 1, 2)
        a = rng.uniform(0, 2 * math.pi)
        out.append(np.stack([start, start + rng.uniform(0.05, 0.3) * np.array([math.cos(a), math.sin(a)])]))
    return out


INK_KINDS = {
    "scribble": _scribble,
    "dots": _dots,
    "hatching": _hatching,
    "grid": _grid,
    "spiral": _spiral,
    "zigzag": _zigzag,
    "scattered": _scattered,
    "blank": None,
}


def draw_ink(kind, canvas, rng):
    """A mark that is no kana, inverted like a drawing."""
    make = INK_KINDS[kind]
    if make is None:
        return np.zeros((canvas, canvas), np.uint8)
    return _pen_lines(make(rng), canvas, rng, (0.15, 1.0))


class FontGlyphs:
    """Filled glyph masks of one font, cropped to their ink, rendered once."""

    SIZE = 200

    def __init__(self, path, index=0):
        self.font = ImageFont.truetype(path, self.SIZE, index=index)
        self.cache = {}

    def mask(self, ch):
        if ch not in self.cache:
            img = Image.new("L", (self.SIZE * 2, self.SIZE * 2), 0)
            ImageDraw.Draw(img).text((self.SIZE // 2, self.SIZE // 2), ch, font=self.font, fill=255)
            arr = np.asarray(img)
            ys, xs = np.nonzero(arr > 127)
            if len(xs) == 0:
                raise ValueError(f"font has no ink for {ch}")
            self.cache[ch] = arr[ys.min():ys.max() + 1, xs.min():xs.max() + 1].copy()
        return self.cache[ch]


def draw_glyph(mask, canvas, rng, hardness, fraction=GLYPH_FRACTION):
    """One font glyph as a learner's drawing: distorted, thinned, redrawn with the pen, inverted."""
    h, w = mask.shape
    shape = _shape_matrix(rng, hardness)
    corners = np.array([[0, 0], [w, 0], [0, h], [w, h]], np.float64) @ shape.T
    scale, offset = _placement(corners.min(axis=0), corners.max(axis=0), canvas, rng, fraction)
    affine = np.hstack([shape * scale, offset[:, None]])
    placed = cv2.warpAffine(mask, affine, (canvas, canvas), flags=cv2.INTER_LINEAR)
    box_min = corners.min(axis=0) * scale + offset
    extent = max(corners.max(axis=0) - corners.min(axis=0)) * scale
    field = ElasticField(rng, strength=_elastic_strength(rng, hardness) * extent / 90.0)
    # The field is smooth, so a coarse sampling stretched over the canvas is exact enough.
    coarse = np.linspace(0, canvas - 1, 17)
    cu, cv = np.meshgrid(coarse, coarse)
    ddx, ddy = field.displace((cu - box_min[0]) / extent, (cv - box_min[1]) / extent)
    u, v = np.meshgrid(np.arange(canvas, dtype=np.float32), np.arange(canvas, dtype=np.float32))
    map_x = u - cv2.resize(ddx.astype(np.float32), (canvas, canvas), interpolation=cv2.INTER_LINEAR)
    map_y = v - cv2.resize(ddy.astype(np.float32), (canvas, canvas), interpolation=cv2.INTER_LINEAR)
    bent = cv2.remap(placed, map_x, map_y, cv2.INTER_LINEAR)
    _, solid = cv2.threshold(bent, 127, 255, cv2.THRESH_BINARY)
    skeleton = cv2.ximgproc.thinning(solid)
    width = max(1, int(round(_pen_width(canvas, rng))))
    pen = cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (width, width))
    inked = cv2.dilate(skeleton, pen)
    inked = cv2.GaussianBlur(inked, (3, 3), 0.6)
    return (inked.astype(np.float32) * (_ink(rng) / 255.0)).astype(np.uint8)
