// Prints the strokes of every kana the handwriting screen shows as JSON
// polylines in KanjiVG's 109-unit box, read from the committed drawings, for
// the classifier trainer:
//
//   node tools/strokes/polylines.mjs [--kana content/kana.tsv] [--drawings Velmoranth/resources/strokes]
//
// Output: [{"text": "あ", "romaji": "a", "strokes": [[[x, y], ...], ...]}, ...]
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { shownKana, svgName } from './kana.mjs';
import { pathToPolylines } from './svgpath.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..', '..');

const args = { kana: join(repo, 'content', 'kana.tsv'), drawings: join(repo, 'Velmoranth', 'resources', 'strokes') };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i += 2) {
  const key = argv[i].replace(/^--/, '');
  if (!(key in args) || argv[i + 1] === undefined) throw new Error('usage: polylines.mjs [--kana F] [--drawings D]');
  args[key] = resolve(argv[i + 1]);
}

const round = (p) => [Number(p[0].toFixed(2)), Number(p[1].toFixed(2))];

function strokesOf(text) {
  const svg = readFileSync(join(args.drawings, `${svgName(text)}_anim.svg`), 'utf8');
  const paths = [...svg.matchAll(/<path class="stroke"[^>]*\bd="([^"]+)"/g)].map((m) => m[1]);
  if (paths.length === 0) throw new Error(`no strokes in the drawing of ${text}`);
  return paths.flatMap((d) => pathToPolylines(d)).map((line) => line.map(round));
}

const out = shownKana(args.kana).flatMap((k) =>
  [k.hiragana, k.katakana].map((text) => ({ text, romaji: k.romaji, strokes: strokesOf(text) })),
);
process.stdout.write(JSON.stringify(out));
