#!/usr/bin/python3
"""Speaks every kana, word, number and calendar row of the content sources and
makes the two answer sounds, as Ogg Vorbis files under Velmoranth/resources/sounds.

Run from the repository root: /usr/bin/python3 tools/sounds/make_sounds.py
The voice reads the row's kana spelling, never its kanji, so a reading the
learner sees is exactly what is heard. Existing files are rebuilt only when the
text they were made from changes (recorded in sounds.manifest)."""

import argparse
import math
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from content_rows import CONTENT, ROOT, read_table  # noqa: E402

OUT = ROOT / "Velmoranth" / "resources" / "sounds"
MANIFEST = OUT / "sounds.manifest"

VOICE = "ja"
SAMPLE_RATE = 22050
TARGET_RMS_DB = -20.0
PEAK_CEILING_DB = -1.0
VORBIS_QUALITY = "3"
# A touch slower than the voice's default so single syllables are not clipped short.
SPEED_WPM = 150


def spoken_rows(content):
    """Map of sound base name to the kana text it speaks, for every row that has a sound."""
    rows = [(r["romaji"], r["hiragana"]) for r in read_table("kana", content)]
    rows += [("word_" + r["romaji"], r["hiragana"] or r["katakana"]) for r in read_table("words", content)]
    rows += [("number_" + r["number"], r["hiragana"]) for r in read_table("number", content)]
    rows += [("calender_" + r["id"], r["hiragana"]) for r in read_table("calender", content)]
    seen = {}
    for base, text in rows:
        if not base or base.endswith("_") or not text:
            sys.exit(f"row without a name or a kana reading: {base!r} {text!r}")
        if not re.fullmatch(r"[\w.-]+", base):
            sys.exit(f"unsafe sound name: {base!r}")
        # Kana spelled alike in romaji (じ and ぢ are both "ji") sound alike and share one file.
        seen.setdefault(base, text)
    return seen


def sh(*args):
    done = subprocess.run([str(a) for a in args], text=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        sys.exit(f"{' '.join(map(str, args))}\n{done.stderr}")
    return done


def sox_stat(path):
    out = sh("sox", path, "-n", "stat").stderr
    stats = {}
    for line in out.splitlines():
        key, _, value = line.partition(":")
        try:
            stats[key.strip()] = float(value)
        except ValueError:
            pass
    return stats


def loudness_gain(path, target_rms_db=TARGET_RMS_DB):
    """Gain in dB that brings the clip to the target RMS without passing the peak ceiling."""
    s = sox_stat(path)
    rms, peak = s["RMS     amplitude"], s["Maximum amplitude"] or 1e-9
    if rms <= 0:
        sys.exit(f"{path.name}: silent")
    gain = target_rms_db - 20 * math.log10(rms)
    return min(gain, PEAK_CEILING_DB - 20 * math.log10(peak))


def trim_silence(source, tmp, threshold):
    """Cuts leading and trailing silence; a separate pass so later effects know the length."""
    trimmed = tmp / "trimmed.wav"
    sh("sox", source, trimmed,
       "silence", "1", "0.01", threshold, "reverse", "silence", "1", "0.01", threshold, "reverse")
    return trimmed


def finish(raw, target):
    """Trim silence at both ends, level the loudness and encode."""
    with tempfile.TemporaryDirectory() as tmp:
        trimmed = trim_silence(raw, Path(tmp), "-45d")
        shaped = Path(tmp) / "shaped.wav"
        sh("sox", trimmed, "-r", SAMPLE_RATE, "-c", "1", shaped,
           "highpass", "70", "fade", "t", "0.005", "0", "0.03", "pad", "0.04", "0.08")
        sh("sox", shaped, "-C", VORBIS_QUALITY, target, "gain", f"{loudness_gain(shaped):.2f}")


def speak(text, target):
    with tempfile.TemporaryDirectory() as tmp:
        raw = Path(tmp) / "raw.wav"
        sh("espeak-ng", "-v", VOICE, "-s", SPEED_WPM, "-w", raw, text)
        finish(raw, target)


# Answer sounds: a soft rising two-note chime for a right answer and a low,
# muted falling pair for a wrong one. Each note is a sine with a quiet octave
# partial and an exponential decay, so neither sound is harsh on repetition.
NOTE_FADE = "l"  # a soft rise, then the quick-then-long decay of a struck bell
ANSWER_SOUNDS = {
    "Success5": [(0.00, 1046.5, 0.30), (0.09, 1568.0, 0.42)],
    "Error1": [(0.00, 311.1, 0.20), (0.13, 233.1, 0.26)],
}


def note(tmp, index, start, freq, length):
    path = Path(tmp) / f"note{index}.wav"
    sh("sox", "-n", "-r", "44100", "-c", "2", path,
       "synth", length, "sine", freq, "sine", freq * 2,
       "remix", "1v0.85,2v0.15",
       "fade", "h", "0.012", "fade", NOTE_FADE, "0", length, length * 0.9,
       "pad", start, "0")
    return path


def make_answer_sound(name, notes, target):
    with tempfile.TemporaryDirectory() as tmp:
        parts = [note(tmp, i, *n) for i, n in enumerate(notes)]
        mixed = Path(tmp) / "mixed.wav"
        sh("sox", "-m", *parts, mixed, "reverb", "12", "50", "40", "remix", "-", "gain", "-n", "-3")
        trimmed = trim_silence(mixed, Path(tmp), "-55d")
        shaped = Path(tmp) / "shaped.wav"
        sh("sox", trimmed, shaped, "fade", "t", "0.002", "0", "0.05")
        # A little under the voice, so feedback never startles after a spoken prompt.
        gain = loudness_gain(shaped, TARGET_RMS_DB - 2)
        sh("sox", shaped, "-C", VORBIS_QUALITY, target, "gain", f"{gain:.2f}")


def load_manifest():
    if not MANIFEST.exists():
        return {}
    lines = MANIFEST.read_text(encoding="utf-8").splitlines()
    return dict(line.split("\t", 1) for line in lines if "\t" in line)


def save_manifest(entries):
    text = "".join(f"{k}\t{v}\n" for k, v in sorted(entries.items()))
    MANIFEST.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--force", action="store_true", help="rebuild every file")
    parser.add_argument("--content", type=Path, default=CONTENT, help="folder of the content sources")
    parser.add_argument("--prune", action="store_true", help="delete spoken files no row names any more")
    args = parser.parse_args()
    for tool in ("espeak-ng", "sox"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: bash tools/dev.sh tools")
    OUT.mkdir(parents=True, exist_ok=True)
    manifest = load_manifest()
    made = kept = 0

    for name, notes in ANSWER_SOUNDS.items():
        key = f"h{NOTE_FADE}|{notes!r}"
        target = OUT / f"{name}.ogg"
        if args.force or manifest.get(name) != key or not target.exists():
            make_answer_sound(name, notes, target)
            made += 1
        else:
            kept += 1
        manifest[name] = key

    rows = spoken_rows(args.content)
    for base, text in sorted(rows.items()):
        key = f"{VOICE}|{SPEED_WPM}|{text}"
        target = OUT / f"{base}.ogg"
        if args.force or manifest.get(base) != key or not target.exists():
            speak(text, target)
            made += 1
        else:
            kept += 1
        manifest[base] = key

    if args.prune:
        for base in [b for b in manifest if b not in rows and b not in ANSWER_SOUNDS]:
            (OUT / f"{base}.ogg").unlink(missing_ok=True)
            del manifest[base]
            print(f"pruned {base}.ogg")
    save_manifest(manifest)
    print(f"sounds: {made} made, {kept} unchanged, in {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
