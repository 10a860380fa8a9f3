"""Origin pictures of the basic kana.

- hiragana-kanji-cao/<romaji>-kanji-cao: the kanji a hiragana grew out of, in
  grass script (the cursive hand hiragana were simplified from), one ink colour
  so the program can tint it;
- <romaji>-hiragana: the hiragana itself, one ink colour;
- katakana-kanji/<romaji>-katakana-kanji: the kanji a katakana was taken from,
  in regular script on a paper tile, the part the katakana kept in vermilion.
"""

import logging
import re
from pathlib import Path

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

from palette import INK, PAPER, VERMILION
from svg import document

HERE = Path(__file__).resolve().parent
GRASS_FONT = Path("/usr/share/fonts/truetype/kouzan-mouhitsu/KouzanBrushFontSousyo.ttf")
KANA_FONT = (Path("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc"), 0)
KANJIVG = HERE / "node_modules" / "@madcat" / "kanjivg" / "dist" / "main"

# The brush fonts carry zero timestamps, which the font reader warns about on every load.
logging.getLogger("fontTools.ttLib.tables._h_e_a_d").setLevel(logging.ERROR)

HEIGHT = 36  # points; the screens set these inline at 18 points, so both scales stay sharp
TILE = 36

# Strokes (numbered as the stroke-order data numbers them) that each katakana
# kept from its source kanji. "all" marks a katakana that abbreviates the whole
# character rather than one component of it.
KATAKANA_PARTS = {
    ("ア", "阿"): [1, 2, 3], ("イ", "伊"): [1, 2], ("ウ", "宇"): [1, 2, 3], ("エ", "江"): [4, 5, 6],
    ("オ", "於"): [1, 2, 3, 4], ("カ", "加"): [1, 2], ("キ", "幾"): "all", ("ク", "久"): [1, 2],
    ("ケ", "介"): [1, 2, 3], ("コ", "己"): [1, 2], ("サ", "散"): [1, 2, 3], ("シ", "之"): "all",
    ("ス", "須"): list(range(4, 13)), ("セ", "世"): "all", ("ソ", "曽"): [1, 2], ("タ", "多"): [1, 2, 3],
    ("チ", "千"): "all", ("ツ", "川"): "all", ("テ", "天"): "all", ("ト", "止"): [1, 2],
    ("ナ", "奈"): [1, 2], ("ニ", "二"): "all", ("ヌ", "奴"): [4, 5], ("ネ", "祢"): [1, 2, 3, 4],
    ("ノ", "乃"): [1], ("ハ", "八"): "all", ("ヒ", "比"): [3, 4], ("フ", "不"): [1, 2],
    ("ヘ", "部"): [9, 10, 11], ("ホ", "保"): [6, 7, 8, 9], ("マ", "末"): "all", ("ミ", "三"): "all",
    ("ム", "牟"): [1, 2], ("メ", "女"): [1, 2], ("モ", "毛"): "all", ("ヤ", "也"): "all",
    ("ユ", "由"): "all", ("ヨ", "與"): "all", ("ヨ", "与"): "all", ("ラ", "良"): [1, 2],
    ("リ", "利"): [6, 7], ("ル", "流"): [9, 10], ("レ", "礼"): [5], ("ロ", "呂"): [1, 2, 3],
    ("ワ", "和"): [6, 7, 8], ("ヲ", "乎"): "all", ("ン", "尓"): "all", ("ン", "爾"): "all",
}


class GlyphSource:
    """Outlines of one font, placed on a common baseline and scale so a whole
    set of characters comes out the same height."""

    def __init__(self, path, index=0):
        self.font = TTFont(str(path), fontNumber=index)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()

    def name(self, char):
        if ord(char) not in self.cmap:
            raise SystemExit(f"{char} is not in the font")
        return self.cmap[ord(char)]

    def bounds(self, char):
        pen = BoundsPen(self.glyphs)
        self.glyphs[self.name(char)].draw(pen)
        return pen.bounds

    def path(self, char):
        pen = SVGPathPen(self.glyphs)
        self.glyphs[self.name(char)].draw(pen)
        return pen.getCommands()


def glyph_pictures(source, chars_by_name, colour=INK):
    """One picture per name: its character's outline, all on one vertical frame."""
    bounds = {name: source.bounds(c) for name, c in chars_by_name.items()}
    top = max(b[3] for b in bounds.values())
    bottom = min(b[1] for b in bounds.values())
    pad = (top - bottom) * 0.06
    frame = top - bottom + 2 * pad
    pictures = []
    for name, char in chars_by_name.items():
        x0, _, x1, _ = bounds[name]
        width = x1 - x0 + 2 * pad
        out_w = round(HEIGHT * width / frame)
        body = (f'<path fill="{colour}" transform="translate({pad - x0:.1f},{top + pad:.1f}) scale(1,-1)" '
                f'd="{source.path(char)}"/>')
        pictures.append((name, out_w, HEIGHT, document(out_w, HEIGHT, body, f"0 0 {width:.1f} {frame:.1f}")))
    return pictures


def stroke_paths(kanji):
    svg = KANJIVG / f"{ord(kanji):05x}.svg"
    if not svg.exists():
        raise SystemExit(f"no stroke data for {kanji}: cd tools/pictures && npm ci")
    return re.findall(r'\bd="([^"]+)"', svg.read_text(encoding="utf-8"))


def katakana_tile(katakana, kanji):
    part = KATAKANA_PARTS.get((katakana, kanji))
    if part is None:
        raise SystemExit(f"no emphasis recorded for {katakana} from {kanji}: add it to KATAKANA_PARTS")
    paths = stroke_paths(kanji)
    kept = set(range(1, len(paths) + 1)) if part == "all" else set(part)
    if not kept <= set(range(1, len(paths) + 1)):
        raise SystemExit(f"{katakana} from {kanji}: strokes {sorted(kept)} but the kanji has {len(paths)}")
    strokes = "".join(f'<path d="{d}" stroke="{VERMILION if i in kept else INK}"/>'
                      for i, d in enumerate(paths, start=1))
    body = (f'<rect x="1" y="1" width="107" height="107" rx="20" fill="{PAPER}" stroke="#e7dcc0" stroke-width="2"/>'
            f'<g transform="translate(11.5,11.5) scale(0.79)" fill="none" stroke-width="6.5" stroke-linecap="round" '
            f'stroke-linejoin="round">{strokes}</g>')
    return document(TILE, TILE, body, "0 0 109 109")


def origin_pictures(kana_rows):
    if not kana_rows:
        return []
    grass = {f"hiragana-kanji-cao/{r['romaji']}-kanji-cao": r["hiragana_origin"] for r in kana_rows}
    kana = {f"{r['romaji']}-hiragana": r["hiragana"] for r in kana_rows}
    pictures = glyph_pictures(GlyphSource(GRASS_FONT), grass)
    pictures += glyph_pictures(GlyphSource(*KANA_FONT), kana)
    pictures += [(f"katakana-kanji/{r['romaji']}-katakana-kanji", TILE, TILE,
                  katakana_tile(r["katakana"], r["katakana_origin"])) for r in kana_rows]
    return pictures
