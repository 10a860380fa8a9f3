"""Synthetic handwriting: kana drawn as a learner draws them on the canvas.

Two sources of shapes, both distorted the same way before they are drawn with a
constant-width pen:
  * KanjiVG strokes (polylines in a 109-unit box), with per-stroke wobble,
    endpoint jitter and small per-stroke shifts and turns;
  * glyphs of Japanese fonts, thinned to their skeleton, so a font's weight and
    serifs do not matter and the result looks like pen strokes too.
Both are placed on a square canvas at a random size and position, turned,
sheared, squeezed and bent by a smooth elastic field.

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
GLYPH_FRACTION = (0.4, 0.92)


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


def _jitter_ends(pts, rng):
    """Shortens or overshoots each end a little, as a hurried pen does."""
    if len(pts) < 3:
        return pts
    length = np.hypot(*np.diff(pts, axis=0).T).sum()
    out = pts
    for end in (0, 1):
        delta = rng.uniform(-0.12, 0.08) * length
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


def _wobble(pts, rng):
    """Bends a stroke sideways by a slow wave plus a little tremor."""
    if len(pts) < 3:
        return pts
    d = np.gradient(pts, axis=0)
    norm = np.hypot(d[:, 0], d[:, 1])[:, None]
    normal = np.stack([-d[:, 1], d[:, 0]], axis=1) / np.maximum(norm, 1e-6)
    s = np.arange(len(pts), dtype=np.float64)
    wave = rng.uniform(0.0, 1.1) * np.sin(2 * math.pi * s / rng.uniform(25, 80) + rng.uniform(0, 2 * math.pi))
    tremor = np.convolve(rng.normal(0, 0.3, len(pts)), np.ones(7) / 7, mode="same")
    return pts + normal * (wave + tremor)[:, None]


def _stroke_affine(pts, rng):
    c = pts.mean(axis=0)
    a = math.radians(rng.normal(0, 5))
    k = rng.uniform(0.88, 1.12)
    rot = np.array([[math.cos(a), -math.sin(a)], [math.sin(a), math.cos(a)]]) * k
    return (pts - c) @ rot.T + c + rng.normal(0, 2.0, 2)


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


def _shape_matrix(rng):
    """Rotation, shear and squeeze of the whole character."""
    a = math.radians(rng.uniform(-8, 8))
    shear = rng.uniform(-0.15, 0.15)
    squeeze = math.exp(rng.uniform(-0.16, 0.16))
    rot = np.array([[math.cos(a), -math.sin(a)], [math.sin(a), math.cos(a)]])
    return rot @ np.array([[1.0, shear], [0.0, 1.0]]) @ np.diag([squeeze, 1 / squeeze])


def _placement(bbox_min, bbox_max, canvas, rng):
    """Scale and offset that put a box of points at a random size and place on the canvas."""
    size = max(bbox_max - bbox_min)
    target = canvas * rng.uniform(*GLYPH_FRACTION)
    scale = target / max(size, 1e-6)
    extent = (bbox_max - bbox_min) * scale
    room = np.maximum(canvas - extent, 0)
    # Most learners write near the middle of the grid; some do not.
    centred = rng.random() < 0.6
    frac = np.clip(rng.normal(0.5, 0.12, 2), 0, 1) if centred else rng.uniform(0, 1, 2)
    offset = room * frac - bbox_min * scale
    return scale, offset


def _pen_width(canvas, rng):
    return canvas * rng.uniform(*PEN_WIDTH_FRACTION)


def _ink(rng):
    """Full white mostly; sometimes dimmer, as a coloured pen turns out after inversion."""
    return 255 if rng.random() < 0.75 else int(rng.uniform(110, 255))


def draw_strokes(strokes, canvas, rng):
    """One KanjiVG character as a learner's drawing, inverted."""
    lines = []
    for line in strokes:
        pts = _resample(line, 1.0)
        pts = _jitter_ends(pts, rng)
        pts = _wobble(pts, rng)
        pts = _stroke_affine(pts, rng)
        lines.append(pts)
    field = ElasticField(rng, strength=rng.uniform(1.0, 3.5))
    shape = _shape_matrix(rng)
    moved = []
    for pts in lines:
        ddx, ddy = field.displace(pts[:, 0] / 109.0, pts[:, 1] / 109.0)
        moved.append((pts + np.stack([ddx, ddy], axis=1)) @ shape.T)
    every = np.vstack(moved)
    scale, offset = _placement(every.min(axis=0), every.max(axis=0), canvas, rng)
    width = _pen_width(canvas, rng)
    shift = 4
    img = np.zeros((canvas, canvas), np.uint8)
    polys = [np.round((pts * scale + offset) * (1 << shift)).astype(np.int32) for pts in moved]
    cv2.polylines(img, polys, False, _ink(rng), max(1, int(round(width))), cv2.LINE_AA, shift)
    return img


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


def draw_glyph(mask, canvas, rng):
    """One font glyph as a learner's drawing: distorted, thinned, redrawn with the pen, inverted."""
    h, w = mask.shape
    shape = _shape_matrix(rng)
    corners = np.array([[0, 0], [w, 0], [0, h], [w, h]], np.float64) @ shape.T
    scale, offset = _placement(corners.min(axis=0), corners.max(axis=0), canvas, rng)
    affine = np.hstack([shape * scale, offset[:, None]])
    placed = cv2.warpAffine(mask, affine, (canvas, canvas), flags=cv2.INTER_LINEAR)
    box_min = corners.min(axis=0) * scale + offset
    extent = max(corners.max(axis=0) - corners.min(axis=0)) * scale
    field = ElasticField(rng, strength=rng.uniform(1.0, 3.5) * extent / 90.0)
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
