#!/usr/bin/python3
"""Draws every picture of the program and writes it as <name>.png and
<name>@2x.png under Velmoranth/resources/images.

Run from the repository root:
    (cd tools/pictures && npm ci)      # stroke data for the katakana origins, once
    /usr/bin/python3 tools/pictures/make_pictures.py

Kana and weekday pictures follow the rows of content/kana.tsv and
content/calender.tsv. Pictures are written only when their drawing changed
(recorded in pictures.manifest), so a rerun leaves unchanged files alone."""

import argparse
import hashlib
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))

from content_rows import CONTENT, ROOT, basic_kana, weekdays  # noqa: E402
from grounds import card_grounds, screen_backgrounds  # noqa: E402
from icons import all_icons  # noqa: E402
from origins import origin_pictures  # noqa: E402
from weekdays import weekday_pictures  # noqa: E402

OUT = ROOT / "Velmoranth" / "resources" / "images"
MANIFEST = OUT / "pictures.manifest"
SCALES = {"": 1, "@2x": 2}


def all_pictures(content):
    pictures = screen_backgrounds() + card_grounds() + all_icons()
    pictures += origin_pictures(basic_kana(content))
    pictures += weekday_pictures(weekdays(content))
    names = [p[0] for p in pictures]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        sys.exit(f"two drawings named {sorted(duplicates)}")
    return pictures


def render(svg_text, width, height, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8", delete=False) as f:
        f.write(svg_text)
    try:
        done = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(target), f.name],
                              text=True, stderr=subprocess.PIPE)
        if done.returncode != 0:
            sys.exit(f"{target.name}: {done.stderr}")
    finally:
        Path(f.name).unlink()


def load_manifest():
    if not MANIFEST.exists():
        return {}
    return dict(line.split("\t", 1) for line in MANIFEST.read_text(encoding="utf-8").splitlines() if "\t" in line)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=Path, default=CONTENT, help="folder of the content sources")
    parser.add_argument("--force", action="store_true", help="redraw every picture")
    parser.add_argument("--prune", action="store_true", help="delete pictures no drawing makes any more")
    parser.add_argument("--svg", type=Path, help="also write the SVG drawings to this folder")
    args = parser.parse_args()
    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is missing: bash tools/dev.sh tools")

    manifest = load_manifest()
    made = kept = 0
    pictures = all_pictures(args.content)
    for name, width, height, svg_text in pictures:
        key = hashlib.sha1(f"{width}x{height}:{svg_text}".encode()).hexdigest()
        files = {suffix: OUT / f"{name}{suffix}.png" for suffix in SCALES}
        if args.svg:
            (args.svg / f"{name}.svg").parent.mkdir(parents=True, exist_ok=True)
            (args.svg / f"{name}.svg").write_text(svg_text, encoding="utf-8")
        if not args.force and manifest.get(name) == key and all(f.exists() for f in files.values()):
            kept += 1
            continue
        for suffix, scale in SCALES.items():
            render(svg_text, width * scale, height * scale, files[suffix])
        manifest[name] = key
        made += 1

    if args.prune:
        wanted = {p[0] for p in pictures}
        for name in [n for n in manifest if n not in wanted]:
            for suffix in SCALES:
                (OUT / f"{name}{suffix}.png").unlink(missing_ok=True)
            del manifest[name]
            print(f"pruned {name}")
    MANIFEST.write_text("".join(f"{k}\t{v}\n" for k, v in sorted(manifest.items())), encoding="utf-8")
    print(f"pictures: {made} drawn, {kept} unchanged, in {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
