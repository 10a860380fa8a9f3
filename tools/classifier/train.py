#!/usr/bin/python3
"""Trains the handwriting classifier and writes it as the program's resource.

Run from the repository root after `bash tools/dev.sh tools` (Debian's torch
lives in the system Python, hence /usr/bin/python3):

    /usr/bin/python3 tools/classifier/train.py [--minutes 28] [--seed 1]

Writes Velmoranth/resources/KanaClassifier.onnx, KanaClassifier.labels.txt and
KanaClassifier.json (the input the model expects), and a few held-out drawings
under tests/fixtures/classifier/ that the test suite runs the model on (kana,
and under ink/ marks that are no kana). Prints the held-out accuracy by script,
neatness, size and source, how much any kana is given for marks that are no
kana, the weakest labels and the commonest confusions.

Marks that are no kana are trained towards an even spread over every label
(no extra label), so the model claims no kana for them.

Everything is synthesised here (synth.py); nothing is downloaded. Uses at most
four threads.
"""
import argparse
import json
import math
import multiprocessing
import os
import subprocess
import sys
import time
from collections import Counter
from pathlib import Path

import cv2
import numpy as np
import torch
from torch import nn

sys.path.insert(0, str(Path(__file__).resolve().parent))
import preprocess  # noqa: E402
import synth  # noqa: E402
from model import KanaNet, WithSoftmax  # noqa: E402

REPO = Path(__file__).resolve().parents[2]
THREADS = 4

# (file, face index, Debian package): Japanese fonts whose glyphs, thinned and
# redrawn with the pen, add printed and handwritten shapes to the KanjiVG ones.
FONTS = [
    ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, "fonts-noto-cjk"),
    ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 0, "fonts-noto-cjk"),
    ("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 0, "fonts-ipafont-gothic"),
    ("/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf", 0, "fonts-ipafont-mincho"),
    ("/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf", 0, "fonts-vlgothic"),
    ("/usr/share/fonts/truetype/klee/KleeOne-Regular.ttf", 0, "fonts-klee"),
    ("/usr/share/fonts/truetype/seto/setofont.ttf", 0, "fonts-seto"),
    ("/usr/share/fonts/truetype/kiloji/kiloji.ttf", 0, "fonts-kiloji"),
    ("/usr/share/fonts/truetype/yozvox-yozfont/YOzREF.ttf", 0, "fonts-yozvox-yozfont-edu"),
    ("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf", 0, "fonts-motoya-l-maruberi"),
    ("/usr/share/fonts/truetype/horai-umefont/ume-tmo3.ttf", 0, "fonts-horai-umefont"),
    ("/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf", 0, "fonts-mplus"),
]

STROKE_CANVAS = 256
GLYPH_CANVAS = 128
FIXTURE_CANVAS = 150

TRAIN_PLAN = {"strokes": 420, "per_font": 20, "ink": 1500}
# The held-out drawings come in groups that are reported apart: a neatness
# (hardness 0, 0.5, 1) at any size and place, and small ones (a quarter to a
# third of the canvas, anywhere).
HELD_OUT_GROUPS = {"clean": (0.0, None), "typical": (0.5, None), "hard": (1.0, None), "small": (0.5, (0.25, 0.34))}
HELD_OUT_PLAN = {"strokes": 14, "per_font": 1, "ink": 300}
FIXTURES_PER_LABEL = 3
FIXTURES_PER_INK = 3
BATCH = 128
INK_BATCH = 32
INK_WEIGHT = 0.5
PEAK_LR = 3e-3
# What a mark that is no kana may give any kana at most (the check calls above it "普通").
INK_CEILING = 0.5

TRAIN_SEED = 1
HELD_OUT_SEED = 7_000_001
FIXTURE_SEED = 9_000_001


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--kana", default=REPO / "content" / "kana.tsv", type=Path)
    p.add_argument("--resources", default=REPO / "Velmoranth" / "resources", type=Path)
    p.add_argument("--fixtures", default=REPO / "tests" / "fixtures" / "classifier", type=Path)
    p.add_argument("--work", default=REPO / "build" / "tools" / "classifier", type=Path)
    p.add_argument("--minutes", default=28.0, type=float, help="training time (generation and export come on top)")
    p.add_argument("--seed", default=TRAIN_SEED, type=int)
    p.add_argument("--resume", type=Path, help="start from the weights a previous run left in its work folder")
    return p.parse_args()


def load_kana(kana_file):
    out = subprocess.run(
        ["node", str(REPO / "tools" / "strokes" / "polylines.mjs"), "--kana", str(kana_file)],
        check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def check_fonts():
    missing = [f"{path} ({pkg})" for path, _, pkg in FONTS if not os.path.exists(path)]
    if missing:
        sys.exit("missing fonts, run `bash tools/dev.sh tools`:\n  " + "\n  ".join(missing))


# Worker state: the kana list and lazily opened fonts, one copy per process.
_KANA = None
_GLYPHS = {}


def _init_worker(kana):
    global _KANA
    _KANA = kana
    cv2.setNumThreads(1)


def _glyphs(font):
    if font not in _GLYPHS:
        path, index, _ = FONTS[font]
        _GLYPHS[font] = synth.FontGlyphs(path, index)
    return _GLYPHS[font]


def _render(text_index, source, rng, canvas, hardness, fraction=None):
    """One inverted canvas: source -1 draws the KanjiVG strokes, otherwise that font's glyph."""
    fraction = fraction or synth.GLYPH_FRACTION
    if source < 0:
        return synth.draw_strokes(_KANA[text_index]["strokes"], canvas, rng, hardness, fraction)
    return synth.draw_glyph(_glyphs(source).mask(_KANA[text_index]["text"]), canvas, rng, hardness, fraction)


def _task(job):
    """count drawings of one text and source; hardness none draws each at a random one."""
    text_index, source, count, seed, hardness, fraction = job
    rng = np.random.default_rng(np.random.SeedSequence([seed, text_index, source + 1]))
    canvas = STROKE_CANVAS if source < 0 else GLYPH_CANVAS
    drawings = [_render(text_index, source, rng, canvas, rng.uniform() if hardness is None else hardness, fraction)
                for _ in range(count)]
    return job, np.stack([preprocess.fit(d) for d in drawings])


def _ink_task(job):
    kind, count, seed = job
    rng = np.random.default_rng(np.random.SeedSequence([seed, list(synth.INK_KINDS).index(kind)]))
    return kind, np.stack([preprocess.fit(synth.draw_ink(kind, STROKE_CANVAS, rng)) for _ in range(count)])


def _kana_jobs(kana, plan, seed, hardness=None, fraction=None):
    jobs = []
    for t in range(len(kana)):
        jobs.append((t, -1, plan["strokes"], seed, hardness, fraction))
        jobs.extend((t, f, plan["per_font"], seed + f + 1, hardness, fraction) for f in range(len(FONTS)))
    return jobs


def _run_jobs(pool, jobs, kana, labels):
    """Images, targets and (group, script, source) of each drawing; the group is filled in by the caller."""
    images, targets, sources = [], [], []
    for job, batch in pool.imap_unordered(_task, jobs, chunksize=4):
        images.append(batch)
        targets.extend([labels.index(kana[job[0]]["romaji"])] * len(batch))
        sources.extend([(job[0], "strokes" if job[1] < 0 else "fonts")] * len(batch))
    return np.concatenate(images), np.asarray(targets, np.int64), sources


def build_ink(pool, count, seed):
    images, kinds = [], []
    for kind, batch in pool.imap_unordered(_ink_task, [(k, count, seed) for k in synth.INK_KINDS]):
        images.append(batch)
        kinds.extend([kind] * len(batch))
    return np.concatenate(images), kinds


def build_training_set(pool, kana, labels, seed):
    x, y, _ = _run_jobs(pool, _kana_jobs(kana, TRAIN_PLAN, seed), kana, labels)
    ink, _ = build_ink(pool, TRAIN_PLAN["ink"], seed)
    return x, y, ink


def script_of(text):
    return "katakana" if "\u30a0" <= text[0] <= "\u30ff" else "hiragana"


def build_held_out_set(pool, kana, labels, seed):
    """Held-out kana with a (group, script, source) tag each, and marks that are no kana with their kind."""
    xs, ys, tags = [], [], []
    for n, (group, (hardness, fraction)) in enumerate(HELD_OUT_GROUPS.items()):
        x, y, sources = _run_jobs(pool, _kana_jobs(kana, HELD_OUT_PLAN, seed + 1000 * n, hardness, fraction),
                                  kana, labels)
        xs.append(x)
        ys.append(y)
        tags.extend((group, script_of(kana[t]["text"]), source) for t, source in sources)
    ink, kinds = build_ink(pool, HELD_OUT_PLAN["ink"], seed)
    return np.concatenate(xs), np.concatenate(ys), tags, ink, kinds


def as_batch(images):
    return torch.from_numpy(images).float().div_(255.0).unsqueeze(1)


def predict(net, images, batch=512):
    net.eval()
    out = []
    with torch.no_grad():
        for i in range(0, len(images), batch):
            out.append(torch.softmax(net(as_batch(images[i:i + batch])), dim=1))
    return torch.cat(out).numpy()


def _train_worker(rank, net, x, y, ink, x_val, y_val, budget, seed, seen):
    """One of THREADS single-threaded workers updating the shared weights without locks.

    On a busy machine single-threaded workers keep far more of their share of
    the processors than one process whose threads wait for each other.
    """
    torch.set_num_threads(1)
    torch.manual_seed(seed + rank)
    rng = np.random.default_rng([seed, rank])
    opt = torch.optim.AdamW(net.parameters(), lr=PEAK_LR, weight_decay=5e-4)
    loss_fn = nn.CrossEntropyLoss(label_smoothing=0.05)
    ink_rng = np.random.default_rng([seed, rank, 1])
    warmup = min(60.0, budget * 0.05)
    start = time.time()
    last_report = start
    while True:
        order = rng.permutation(len(x))
        for i in range(0, len(order) - BATCH + 1, BATCH):
            elapsed = time.time() - start
            if elapsed >= budget:
                return
            scale = min(1.0, elapsed / warmup) * 0.5 * (1 + math.cos(math.pi * elapsed / budget))
            for group in opt.param_groups:
                group["lr"] = PEAK_LR * max(scale, 0.01)
            net.train()
            idx = order[i:i + BATCH]
            ink_idx = ink_rng.integers(0, len(ink), INK_BATCH)
            opt.zero_grad(set_to_none=True)
            logits = net(as_batch(np.concatenate([x[idx], ink[ink_idx]])))
            # Marks that are no kana: cross-entropy against an even spread over every label.
            ink_loss = -torch.log_softmax(logits[BATCH:], dim=1).mean()
            loss = loss_fn(logits[:BATCH], torch.from_numpy(y[idx])) + INK_WEIGHT * ink_loss
            loss.backward()
            opt.step()
            with seen.get_lock():
                seen.value += BATCH
            if rank == 0 and time.time() - last_report > 120:
                last_report = time.time()
                acc = (predict(net, x_val[::7]).argmax(1) == y_val[::7]).mean()
                print(f"  {elapsed / 60:5.1f} min  {seen.value:8d} samples  loss {loss.item():.3f}  "
                      f"held-out {acc:.4f}", flush=True)


def train(net, x, y, ink, x_val, y_val, minutes, seed):
    net.share_memory()
    seen = multiprocessing.Value("q", 0)
    start = time.time()
    workers = [multiprocessing.Process(target=_train_worker,
                                       args=(r, net, x, y, ink, x_val, y_val, minutes * 60.0, seed, seen))
               for r in range(THREADS)]
    for w in workers:
        w.start()
    for w in workers:
        w.join()
        if w.exitcode != 0:
            sys.exit(f"a training worker failed ({w.exitcode})")
    print(f"trained on {seen.value} samples ({seen.value / len(x):.1f} passes) in {(time.time() - start) / 60:.1f} min",
          flush=True)


def report(probs, y, tags, labels, ink_probs, ink_kinds):
    pred = probs.argmax(1)
    right = pred == y
    overall = float(right.mean())
    per_label = {labels[k]: float(right[y == k].mean()) for k in range(len(labels))}
    confusions = Counter((labels[a], labels[b]) for a, b in zip(y, pred) if a != b)
    by_class = {}
    for key in sorted(set(tags)):
        mask = np.array([t == key for t in tags])
        by_class[" ".join(key)] = {"accuracy": float(right[mask].mean()), "samples": int(mask.sum())}
    for group in HELD_OUT_GROUPS:
        for script in ("hiragana", "katakana"):
            mask = np.array([t[0] == group and t[1] == script for t in tags])
            by_class[f"{group} {script}"] = {"accuracy": float(right[mask].mean()), "samples": int(mask.sum())}
    wrong_and_sure = int(((~right) & (probs.max(1) > 0.7)).sum())
    ink_top = ink_probs.max(1)
    ink = {kind: {"highest": float(ink_top[[k == kind for k in ink_kinds]].max()),
                  "over_ceiling": int((ink_top[[k == kind for k in ink_kinds]] > INK_CEILING).sum())}
           for kind in synth.INK_KINDS}
    return {
        "overall": overall,
        "samples": int(len(y)),
        "read_as_another_kana_over_0.7": wrong_and_sure / len(y),
        "by_class": by_class,
        "ink": {"samples": len(ink_kinds), "highest": float(ink_top.max()),
                "over_ceiling": int((ink_top > INK_CEILING).sum()), "by_kind": ink},
        "worst_labels": sorted(per_label.items(), key=lambda kv: kv[1])[:8],
        "confusions": [[a, b, n] for (a, b), n in confusions.most_common(12)],
        "per_label": per_label,
    }


def export(net, labels, resources):
    onnx_path = resources / "KanaClassifier.onnx"
    wrapped = WithSoftmax(net).eval()
    dummy = torch.zeros(1, 1, preprocess.INPUT_SIZE, preprocess.INPUT_SIZE)
    torch.onnx.export(wrapped, dummy, str(onnx_path), input_names=["image"], output_names=["classLabelProbs"],
                      opset_version=11, do_constant_folding=True)
    import onnx
    onnx.checker.check_model(onnx.load(str(onnx_path)))
    (resources / "KanaClassifier.labels.txt").write_text("".join(f"{label}\n" for label in labels), encoding="utf-8")
    (resources / "KanaClassifier.json").write_text(json.dumps(describe(labels), indent=2, ensure_ascii=False) + "\n",
                                                   encoding="utf-8")
    return onnx_path


def describe(labels):
    n = preprocess.INPUT_SIZE
    return {
        "model": "KanaClassifier.onnx",
        "labels": "KanaClassifier.labels.txt: one label per line (UTF-8); line i is output index i",
        "input": {
            "name": "image",
            "shape": [1, 1, n, n],
            "type": "float32, NCHW, one grey channel",
            "preprocessing": [
                "render the canvas drawing over a white background (any size; the canvas is square)",
                "convert to 8-bit grey: 0.299 R + 0.587 G + 0.114 B",
                "invert: v = 255 - v (light strokes on black)",
                f"scale to fit {n}x{n} keeping proportions: f = min({n}/w, {n}/h), new size round(w*f) x round(h*f),"
                " OpenCV resize with INTER_AREA",
                f"place the result in a black {n}x{n} image at ((({n} - new w) / 2), (({n} - new h) / 2)),"
                " integer division",
                "divide by 255 (0 = black ground, 1 = full stroke)",
            ],
        },
        "output": {
            "name": "classLabelProbs",
            "shape": [1, len(labels)],
            "type": "float32 probabilities: softmax is already applied inside the model, do not apply it again",
            "classLabel": "the label of the largest probability",
        },
        "training": "drawings synthesised by tools/classifier/train.py from the KanjiVG strokes of the drawings in"
                    " strokes/ (KanjiVG by Ulrich Apel, CC BY-SA 3.0, see strokes/ATTRIBUTION.md) and from glyphs of"
                    " the Debian font packages " + ", ".join(sorted({pkg for _, _, pkg in FONTS})),
    }


def check_with_opencv(onnx_path, images, y, torch_probs):
    """The program runs the model with OpenCV's DNN module: it must load it and agree with torch."""
    net = cv2.dnn.readNetFromONNX(str(onnx_path))
    probs = []
    for img in images:
        net.setInput(img.astype(np.float32).reshape(1, 1, *img.shape) / 255.0)
        probs.append(net.forward().reshape(-1))
    probs = np.stack(probs)
    diff = float(np.abs(probs - torch_probs).max())
    return float((probs.argmax(1) == y).mean()), diff


def _fixture(net, path, canvas):
    """Writes a canvas (dark on white) and gives the probabilities the model reads from the file."""
    cv2.imwrite(str(path), canvas, [cv2.IMWRITE_PNG_COMPRESSION, 9])
    back = cv2.imread(str(path), cv2.IMREAD_GRAYSCALE)
    net.setInput(preprocess.canvas_to_input(back).reshape(1, 1, preprocess.INPUT_SIZE, -1))
    return net.forward().reshape(-1)


def write_fixtures(kana, labels, fixtures_dir, onnx_path, seed):
    """A few held-out drawings per label and per mark that is no kana, as the canvas renders them, and their score."""
    ink_dir = fixtures_dir / "ink"
    ink_dir.mkdir(parents=True, exist_ok=True)
    for old in [*fixtures_dir.glob("*.png"), *ink_dir.glob("*.png")]:
        old.unlink()
    _init_worker(kana)
    net = cv2.dnn.readNetFromONNX(str(onnx_path))
    right = total = 0
    for k, label in enumerate(labels):
        texts = [t for t, item in enumerate(kana) if item["romaji"] == label]
        for n in range(FIXTURES_PER_LABEL):
            t = texts[n % len(texts)]
            source = -1 if n % 3 != 2 else (k + n) % len(FONTS)
            rng = np.random.default_rng(np.random.SeedSequence([seed, t, n]))
            canvas = 255 - _render(t, source, rng, FIXTURE_CANVAS, rng.uniform())
            right += int(_fixture(net, fixtures_dir / f"{label}-{n + 1}.png", canvas).argmax() == k)
            total += 1
    ink_highest = 0.0
    for i, kind in enumerate(synth.INK_KINDS):
        for n in range(FIXTURES_PER_INK if synth.INK_KINDS[kind] else 1):
            rng = np.random.default_rng(np.random.SeedSequence([seed, 1000 + i, n]))
            canvas = 255 - synth.draw_ink(kind, FIXTURE_CANVAS, rng)
            ink_highest = max(ink_highest, float(_fixture(net, ink_dir / f"{kind}-{n + 1}.png", canvas).max()))
    return {"count": total, "accuracy": right / total, "right": right, "ink_highest": ink_highest}


def main():
    args = parse_args()
    # No thread pool in this process before the workers fork off it.
    torch.set_num_threads(1)
    cv2.setNumThreads(1)
    check_fonts()
    args.work.mkdir(parents=True, exist_ok=True)
    kana = load_kana(args.kana)
    labels = list(dict.fromkeys(item["romaji"] for item in kana))
    print(f"{len(kana)} kana texts, {len(labels)} labels, {len(FONTS)} fonts", flush=True)

    t0 = time.time()
    with multiprocessing.Pool(THREADS, initializer=_init_worker, initargs=(kana,)) as pool:
        x, y, ink = build_training_set(pool, kana, labels, args.seed)
        x_val, y_val, tags, ink_val, ink_kinds = build_held_out_set(pool, kana, labels, HELD_OUT_SEED)
    print(f"synthesised {len(x)} + {len(ink)} training and {len(x_val)} + {len(ink_val)} held-out drawings "
          f"in {(time.time() - t0) / 60:.1f} min", flush=True)

    net = KanaNet(len(labels))
    if args.resume:
        net.load_state_dict(torch.load(args.resume))
    print(f"{sum(p.numel() for p in net.parameters())} parameters", flush=True)
    train(net, x, y, ink, x_val, y_val, args.minutes, args.seed)
    torch.set_num_threads(THREADS)
    torch.save(net.state_dict(), args.work / "KanaNet.pt")

    probs = predict(net, x_val)
    held_out = report(probs, y_val, tags, labels, predict(net, ink_val), ink_kinds)
    onnx_path = export(net, labels, args.resources)
    cv_acc, cv_diff = check_with_opencv(onnx_path, x_val, y_val, probs)
    summary = {
        "held_out": held_out,
        "opencv_accuracy": cv_acc,
        "opencv_max_probability_difference": cv_diff,
        "fixtures": write_fixtures(kana, labels, args.fixtures, onnx_path, FIXTURE_SEED),
        "model_bytes": onnx_path.stat().st_size,
        "minutes": (time.time() - t0) / 60,
    }
    (args.work / "report.json").write_text(json.dumps(summary, indent=2, ensure_ascii=False), encoding="utf-8")
    print(json.dumps({k: v for k, v in summary.items() if k != "held_out"}, ensure_ascii=False))
    print(f"held-out top-1 {held_out['overall']:.4f} on {held_out['samples']} drawings; "
          f"read as another kana over 0.7: {held_out['read_as_another_kana_over_0.7']:.4f}")
    for name, figures in held_out["by_class"].items():
        print(f"  {name:28s} {figures['accuracy']:.4f} ({figures['samples']})")
    print(f"no kana: highest {held_out['ink']['highest']:.3f}, {held_out['ink']['over_ceiling']} of "
          f"{held_out['ink']['samples']} over {INK_CEILING}")
    print("weakest labels:", ", ".join(f"{a} {b:.3f}" for a, b in held_out["worst_labels"]))
    print("confusions (true -> predicted):", ", ".join(f"{a}->{b} {n}" for a, b, n in held_out["confusions"]))


if __name__ == "__main__":
    main()
