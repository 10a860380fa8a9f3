"""Reads the content sources (one TSV file per table under content/) for the
resource tools, so sounds and pictures always follow the rows of the database."""

import csv
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
CONTENT = ROOT / "content"


def read_table(name, content=CONTENT):
    """Rows of one table as dicts (comment lines start with #, empty cells are NULL and read as '').
    A missing file reads as no rows."""
    path = Path(content) / f"{name}.tsv"
    if not path.exists():
        print(f"skip {name}: {path} not found")
        return []
    with path.open(encoding="utf-8", newline="") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    rows = list(csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))
    return [{k: ("" if (v or "").strip().upper() == "NULL" else (v or "").strip()) for k, v in r.items()} for r in rows]


def basic_kana(content=CONTENT):
    """The kana of the basic syllabary (type "kana"), the ones that have origin pictures."""
    return [r for r in read_table("kana", content) if r["type"] == "kana"]


def weekdays(content=CONTENT):
    """Calendar rows of the weekdays (type 2)."""
    return [r for r in read_table("calender", content) if r["type"] == "2"]
