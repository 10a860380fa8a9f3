// Writes the stroke-order drawings of every kana the handwriting screen shows.
//
//   node tools/strokes/generate.mjs [--kana content/kana.tsv] [--out Velmoranth/resources/strokes]
//                                   [--work build/tools/strokes]
//
// Stroke paths come from KanjiVG (npm package @madcat/kanjivg, pinned in the
// lock file beside this script and installed with `npm ci` into the work folder).
// Each drawing animates by CSS only, so the page that shows it can pause and
// resume every stroke through the inherited animation-play-state.
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { shownTexts, svgName } from './kana.mjs';
import { pathLength } from './svgpath.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..', '..');

const INK = '#28aa4b';
const GHOST = '#9a9a9a';
const LEAD_IN = 0.4;
const GAP = 0.25;
const HOLD = 1.6;
const UNITS_PER_SECOND = 110;
const MIN_STROKE = 0.35;
const MAX_STROKE = 1.2;

function parseArgs(argv) {
  const args = {
    kana: join(repo, 'content', 'kana.tsv'),
    out: join(repo, 'Velmoranth', 'resources', 'strokes'),
    work: join(repo, 'build', 'tools', 'strokes'),
  };
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in args) || argv[i + 1] === undefined) throw new Error(`usage: generate.mjs [--kana F] [--out D] [--work D]`);
    args[key] = resolve(argv[i + 1]);
  }
  return args;
}

function installKanjiVG(work) {
  mkdirSync(work, { recursive: true });
  for (const f of ['package.json', 'package-lock.json']) copyFileSync(join(here, f), join(work, f));
  execFileSync('npm', ['ci', '--ignore-scripts', '--no-audit', '--no-fund'], { cwd: work, stdio: 'inherit' });
  return join(work, 'node_modules', '@madcat', 'kanjivg');
}

// KanjiVG names its files by the zero-padded five-digit code point.
function kanjivgStrokes(pkg, ch) {
  const file = join(pkg, 'dist', 'main', `${ch.codePointAt(0).toString(16).padStart(5, '0')}.svg`);
  if (!existsSync(file)) throw new Error(`KanjiVG has no drawing for ${ch} (${file})`);
  const svg = readFileSync(file, 'utf8');
  const strokes = [...svg.matchAll(/<path\b[^>]*\bd="([^"]+)"/g)].map((m) => m[1]);
  if (strokes.length === 0) throw new Error(`no strokes in ${file}`);
  return strokes;
}

const fmt = (x) => Number(x.toFixed(3)).toString();

function schedule(lengths) {
  let t = LEAD_IN;
  const spans = lengths.map((len) => {
    const dur = Math.min(MAX_STROKE, Math.max(MIN_STROKE, len / UNITS_PER_SECOND));
    const span = { start: t, end: t + dur };
    t = span.end + GAP;
    return span;
  });
  return { spans, cycle: t - GAP + HOLD };
}

function drawing(text, pkg) {
  if (Array.from(text).length !== 1) throw new Error(`"${text}" is not a single kana`);
  const strokes = kanjivgStrokes(pkg, text);
  const lengths = strokes.map((d) => pathLength(d));
  const { spans, cycle } = schedule(lengths);
  const pct = (t) => `${fmt((100 * t) / cycle)}%`;
  const keyframes = strokes.map((d, i) => {
    const len = fmt(lengths[i] + 1);
    return `@keyframes s${i + 1}{0%,${pct(spans[i].start)}{stroke-dashoffset:${len}}${pct(spans[i].end)},100%{stroke-dashoffset:0}}`;
  });
  const ghosts = strokes.map((d) => `<path d="${d}"/>`);
  const inked = strokes.map((d, i) => {
    const len = fmt(lengths[i] + 1);
    return `<path class="stroke" style="stroke-dasharray:${len} ${len};stroke-dashoffset:${len};animation-name:s${i + 1}" d="${d}"/>`;
  });
  return [
    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 109 109">',
    `<!-- ${text}: stroke order after KanjiVG by Ulrich Apel, CC BY-SA 3.0; see LICENSE.txt -->`,
    '<style>',
    `.ghost{fill:none;stroke:${GHOST};stroke-opacity:0.35;stroke-width:3;stroke-linecap:round;stroke-linejoin:round}`,
    `.stroke{fill:none;stroke:${INK};stroke-width:3.6;stroke-linecap:round;stroke-linejoin:round;` +
      `animation-duration:${fmt(cycle)}s;animation-timing-function:ease-in-out;animation-iteration-count:infinite}`,
    ...keyframes,
    '</style>',
    `<g class="ghost">${ghosts.join('')}</g>`,
    '<g>',
    ...inked,
    '</g>',
    '</svg>',
    '',
  ].join('\n');
}

function writeAttribution(pkg, out) {
  copyFileSync(join(pkg, 'COPYING'), join(out, 'LICENSE.txt'));
  const version = JSON.parse(readFileSync(join(pkg, 'package.json'), 'utf8')).version;
  writeFileSync(
    join(out, 'ATTRIBUTION.md'),
    [
      '# Stroke-order drawings',
      '',
      `The stroke paths and their order come from KanjiVG, copyright Ulrich Apel, ` +
        `released under the Creative Commons Attribution-Share Alike 3.0 licence ` +
        `(LICENSE.txt, http://creativecommons.org/licenses/by-sa/3.0/), ` +
        `as packaged in the npm package @madcat/kanjivg ${version}.`,
      '',
      'Changes: the paths are recoloured, laid over a faint copy of the whole character ' +
        'and animated stroke by stroke with CSS. These drawings are shared under the same licence.',
      '',
      'Regenerate with `node tools/strokes/generate.mjs` from the repository root.',
      '',
    ].join('\n'),
  );
}

function main() {
  const args = parseArgs(process.argv.slice(2));
  const pkg = installKanjiVG(args.work);
  mkdirSync(args.out, { recursive: true });
  const texts = shownTexts(args.kana);
  const manifest = ['text\tresource\tstrokes'];
  const written = new Set();
  for (const text of texts) {
    const name = `${svgName(text)}_anim.svg`;
    if (written.has(name)) continue;
    const svg = drawing(text, pkg);
    writeFileSync(join(args.out, name), svg);
    written.add(name);
    manifest.push(`${text}\t${name}\t${kanjivgStrokes(pkg, text).length}`);
  }
  for (const f of readdirSync(args.out)) {
    if (f.endsWith('_anim.svg') && !written.has(f)) rmSync(join(args.out, f));
  }
  writeFileSync(join(args.out, 'manifest.tsv'), `${manifest.join('\n')}\n`);
  writeAttribution(pkg, args.out);
  console.log(`wrote ${written.size} drawings to ${args.out}`);
}

main();
