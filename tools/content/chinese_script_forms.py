#!/usr/bin/python3
"""Writes tools/content/ChineseScriptForms.h: the characters that belong to
one Chinese script only, each with its form in the other, from OpenCC's
character tables (Debian's opencc). The content check uses them to find a
Simplified character left in Traditional text and the reverse.

A character is listed when
- it is common in its script (GB 2312 level 1 for Simplified, Big5 level 1 for
  Traditional), so rare variants do not bloat the table;
- the other script never writes it: OpenCC does not map it to itself (后 also
  writes the Traditional 后, so it stays out), Taiwan's variants counted for
  Traditional text (峰, not 峯);
- it is not a common Japanese form (JIS X 0208 level 1): Chinese text quotes
  Japanese words, and 学, 写 or 語 there are Japanese, not a slip.

Run from the repository root:
    /usr/bin/python3 tools/content/chinese_script_forms.py"""

import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TARGET = ROOT / "tools" / "content" / "ChineseScriptForms.h"
OPENCC = Path("/usr/share/opencc")
PAIRS_PER_LINE = 24


def opencc_table(name):
    """One character to its forms, from a compiled OpenCC dictionary."""
    source = OPENCC / f"{name}.ocd2"
    if not source.exists():
        sys.exit(f"missing {source}: apt-get install opencc")
    with tempfile.TemporaryDirectory() as folder:
        text = Path(folder) / f"{name}.txt"
        subprocess.run(["opencc_dict", "-i", str(source), "-o", str(text), "-f", "ocd2", "-t", "text"], check=True)
        table = {}
        for line in text.read_text(encoding="utf-8").splitlines():
            key, forms = line.split("\t")
            if len(key) == 1:
                table[key] = forms.split(" ")
        return table


def two_byte_lead(c, codec):
    try:
        encoded = c.encode(codec)
    except UnicodeEncodeError:
        return None
    return encoded[0] if len(encoded) == 2 else None


def in_range(c, codec, first, last):
    lead = two_byte_lead(c, codec)
    return lead is not None and first <= lead <= last


def common_japanese(c):
    return in_range(c, "euc_jp", 0xB0, 0xCF)


def simplified_only(to_traditional, to_simplified, taiwan):
    pairs = {}
    for c, forms in to_traditional.items():
        forms = [taiwan.get(f, [f])[0] for f in forms]
        if c in forms or c in to_simplified or common_japanese(c) or not in_range(c, "gb2312", 0xB0, 0xD7):
            continue
        pairs[c] = forms[0]
    return pairs


def traditional_only(to_traditional, to_simplified):
    pairs = {}
    for c, forms in to_simplified.items():
        if c in forms or c in to_traditional or common_japanese(c) or not in_range(c, "big5", 0xA4, 0xC6):
            continue
        pairs[c] = forms[0]
    return pairs


def literal(pairs):
    flat = [a + b for a, b in sorted(pairs.items())]
    lines = ["".join(flat[i:i + PAIRS_PER_LINE]) for i in range(0, len(flat), PAIRS_PER_LINE)]
    return "\n".join(f'    U"{line}"' for line in lines)


def main():
    to_traditional = opencc_table("STCharacters")
    to_simplified = opencc_table("TSCharacters")
    taiwan = opencc_table("TWVariants")
    simplified = simplified_only(to_traditional, to_simplified, taiwan)
    traditional = traditional_only(to_traditional, to_simplified)
    TARGET.write_text(f"""// Written by tools/content/chinese_script_forms.py from OpenCC's tables; rerun it rather than edit.
#pragma once

#include <string_view>

// Pairs of characters: one the script does not write, then the form it writes instead.
inline constexpr std::u32string_view kSimplifiedOnly =
{literal(simplified)};

inline constexpr std::u32string_view kTraditionalOnly =
{literal(traditional)};

static_assert(kSimplifiedOnly.size() % 2 == 0 && kTraditionalOnly.size() % 2 == 0);
""", encoding="utf-8")
    print(f"wrote {TARGET.relative_to(ROOT)}: {len(simplified)} Simplified-only and "
          f"{len(traditional)} Traditional-only characters")


if __name__ == "__main__":
    main()
