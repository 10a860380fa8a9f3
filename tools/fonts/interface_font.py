#!/usr/bin/python3
"""Cuts the shipped fonts out of Debian's Noto Sans CJK (fonts-noto-cjk), one
per region whose letterforms the program draws: Velmoranth Sans (Simplified
Chinese), Velmoranth Sans TC (Traditional Chinese) and Velmoranth Sans JP
(Japanese), each in the regular and bold weights, holding Latin, kana,
punctuation and every other character the program's own texts use, written as
Velmoranth/resources/fonts/VelmoranthSans{,TC,JP}-{Regular,Bold}.otf.

Chinese and Japanese write many characters differently (今, 骨, 直 and their
like), and the regions' faces differ in their punctuation too: Japanese text is
drawn with the JP cut, the interface in its language's cut.

Noto Sans CJK holds 65,535 glyphs; opening such a face costs the first window
several milliseconds each and a megabyte of glyph tables, and text shaping
copies its large layout tables for every size drawn. The cut keeps the glyphs,
hinting and layout features unchanged, so text looks the same; characters it
lacks (a kanji typed into a search, say) fall back to the full face of the same
region.

Run from the repository root after changing strings, content or the texts in
the code:
    /usr/bin/python3 tools/fonts/interface_font.py"""

import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "Velmoranth" / "resources" / "fonts"
SOURCE = Path("/usr/share/fonts/opentype/noto")
WEIGHTS = ("Regular", "Bold")


class Cut:
    def __init__(self, family, source_family):
        self.family = family
        self.source_family = source_family
        self.file_stem = family.replace(" ", "")


CUTS = (
    Cut("Velmoranth Sans", "Noto Sans CJK SC"),
    Cut("Velmoranth Sans TC", "Noto Sans CJK TC"),
    Cut("Velmoranth Sans JP", "Noto Sans CJK JP"),
)

# Whole blocks a learner's text may hold even where no string of ours does:
# Latin with its accents (romaji macrons), Greek, punctuation, symbols and
# arrows, box drawing and shapes, CJK punctuation, both kana syllabaries with
# their extensions, enclosed and squared CJK, and the full-width forms.
BLOCKS = (
    (0x0020, 0x02FF), (0x0300, 0x036F), (0x0370, 0x03FF), (0x2000, 0x206F), (0x20A0, 0x20CF),
    (0x2100, 0x22FF), (0x2460, 0x27BF), (0x3000, 0x30FF), (0x31F0, 0x33FF), (0xFF00, 0xFFEF),
)

# Where the program's own texts live: interface strings, content, pictures
# drawn from text, and literals in the code.
TEXT_SOURCES = (
    ("Velmoranth/resources/strings", "*.json"),
    ("content", "*.tsv"),
    ("Velmoranth/resources/images", "*.svg"),
    ("Velmoranth", "*.cpp"),
    ("Velmoranth", "*.h"),
    ("VelmoranthDateWidget", "*.cpp"),
    ("VelmoranthDateWidget", "*.h"),
)


def texts_characters():
    characters = set()
    for folder, pattern in TEXT_SOURCES:
        for path in sorted((ROOT / folder).rglob(pattern)):
            characters.update(c for c in path.read_text(encoding="utf-8") if ord(c) >= 0x80)
    return characters


def unicodes():
    wanted = {code for first, last in BLOCKS for code in range(first, last + 1)}
    wanted.update(ord(c) for c in texts_characters())
    # Private-use and control characters stay out; nothing draws them.
    return sorted(code for code in wanted if not 0xE000 <= code <= 0xF8FF and code >= 0x20)


def rename(font, family, style):
    postscript = family.replace(" ", "") + "-" + style
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID in (2, 17):
            record.string = style
        elif record.nameID == 4:
            record.string = family if style == "Regular" else family + " " + style
        elif record.nameID in (3, 6):
            record.string = postscript
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    for key in ("FullName", "FamilyName"):
        if hasattr(top, key):
            setattr(top, key, family)


def source_face(path, family):
    """The face of the collection named `family`: found by name, as the
    collection's order is not the fonts' promise."""
    faces = TTFont(path, fontNumber=0, lazy=True).reader.numFonts
    for number in range(faces):
        if TTFont(path, fontNumber=number, lazy=True)["name"].getDebugName(1) == family:
            return TTFont(path, fontNumber=number, recalcTimestamp=False)
    sys.exit(f"{path} holds no face {family}: apt-get install fonts-noto-cjk")


def cut(shipped, style, codes):
    source = SOURCE / f"NotoSansCJK-{style}.ttc"
    if not source.exists():
        sys.exit(f"missing {source}: apt-get install fonts-noto-cjk")
    font = source_face(source, shipped.source_family)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    rename(font, shipped.family, style)
    target = OUT / f"{shipped.file_stem}-{style}.otf"
    font.save(target)
    return target, len(font.getGlyphOrder())


def write_license():
    """The Open Font License goes with every copy of the font: its text as
    Debian ships it, under the font's own copyright line."""
    debian = Path("/usr/share/doc/fonts-noto-cjk/copyright").read_text(encoding="utf-8")
    body = debian.split("License: SIL-1.1\n", 2)[2].splitlines()
    # The stand-alone license paragraph: its lines are indented, " ." a blank line.
    lines = []
    for line in body:
        if not line.startswith(" "):
            break
        lines.append("" if line == " ." else line[1:])
    text = "\n".join(lines).strip() + "\n"
    cuts = "".join(f"{shipped.family} is {shipped.source_family} cut down to the characters Velmoranth shows.\n"
                   for shipped in CUTS)
    notice = (cuts + "Each is renamed as the license asks of modified versions.\n\n"
              f"{TTFont(OUT / f'{CUTS[0].file_stem}-Regular.otf')['name'].getDebugName(0)}\n"
              "Noto is a trademark of Google Inc.\n\n")
    (OUT / "OFL.txt").write_text(notice + text, encoding="utf-8")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    codes = unicodes()
    for shipped in CUTS:
        for style in WEIGHTS:
            target, glyphs = cut(shipped, style, codes)
            print(f"wrote {target.relative_to(ROOT)}: {glyphs} glyphs for {len(codes)} characters")
    write_license()


if __name__ == "__main__":
    main()
