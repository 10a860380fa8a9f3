#!/usr/bin/python3
"""Renders one image of every picture under Velmoranth/resources/images (the 2x
files, scaled into equal cells, each labelled with its name) to docs/contact-sheet.png.

Run from the repository root: /usr/bin/python3 tools/pictures/contact_sheet.py"""

import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
IMAGES = ROOT / "Velmoranth" / "resources" / "images"
LABEL_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
CELL, LABEL, COLUMNS = 132, 26, 12
SHEET_GROUND = (250, 250, 250)
# Pictures in white or cream must stay visible: each sits on a checker of two greys.
CHECKER = ((205, 208, 214), (185, 189, 196))


def pictures():
    files = sorted(p for p in IMAGES.rglob("*.png") if not p.stem.endswith("@2x"))
    return [(p.relative_to(IMAGES).with_suffix("").as_posix(), p.with_name(p.stem + "@2x.png")) for p in files]


def checker(size, step=11):
    tile = Image.new("RGB", (size, size), CHECKER[0])
    draw = ImageDraw.Draw(tile)
    for y in range(0, size, step):
        for x in range(0, size, step):
            if (x // step + y // step) % 2:
                draw.rectangle((x, y, x + step - 1, y + step - 1), fill=CHECKER[1])
    return tile


def label_lines(name, font, width, draw):
    lines, line = [], ""
    for ch in name:
        if draw.textlength(line + ch, font=font) > width:
            lines.append(line)
            line = ""
        line += ch
    return (lines + [line])[:2]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=ROOT / "docs" / "contact-sheet.png")
    args = parser.parse_args()
    items = pictures()
    if not items:
        sys.exit(f"no pictures under {IMAGES}")
    rows = (len(items) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGB", (COLUMNS * CELL, rows * (CELL + LABEL)), SHEET_GROUND)
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(LABEL_FONT, 10)
    ground = checker(CELL - 8)
    for i, (name, file) in enumerate(items):
        x, y = (i % COLUMNS) * CELL, (i // COLUMNS) * (CELL + LABEL)
        sheet.paste(ground, (x + 4, y + 4))
        picture = Image.open(file if file.exists() else IMAGES / f"{name}.png").convert("RGBA")
        fit = (CELL - 16) / max(picture.width, picture.height)
        picture = picture.resize((max(1, round(picture.width * fit)), max(1, round(picture.height * fit))),
                                 Image.LANCZOS)
        px, py = x + (CELL - picture.width) // 2, y + (CELL - picture.height) // 2
        sheet.paste(picture, (px, py), picture)
        for k, line in enumerate(label_lines(name, font, CELL - 6, draw)):
            draw.text((x + 3, y + CELL + k * 12), line, fill=(60, 60, 60), font=font)
    args.out.parent.mkdir(parents=True, exist_ok=True)
    # A palette keeps the committed sheet small; it is for looking at, not for measuring colours.
    palette = sheet.quantize(colors=256, method=Image.Quantize.MEDIANCUT)
    sheet.quantize(palette=palette, dither=Image.Dither.FLOYDSTEINBERG).save(args.out, optimize=True)
    print(f"contact sheet: {len(items)} pictures in {args.out}")


if __name__ == "__main__":
    main()
