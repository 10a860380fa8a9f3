// The kana texts the handwriting screen can show: the hiragana and katakana of
// every basic and voiced kana of the content sources (digraphs are never shown).
// The sources are tab-separated with a header row; lines starting with # are notes.
import { readFileSync } from 'node:fs';

const SHOWN_TYPES = new Set(['kana', 'diacritic']);

export function readKanaTable(file) {
  const lines = readFileSync(file, 'utf8')
    .split(/\r?\n/)
    .filter((l) => l.length > 0 && !l.startsWith('#'));
  const header = lines[0].split('\t');
  const col = (name) => {
    const i = header.indexOf(name);
    if (i < 0) throw new Error(`${file}: no column "${name}"`);
    return i;
  };
  const cols = { romaji: col('romaji'), hiragana: col('hiragana'), katakana: col('katakana'), type: col('type') };
  return lines.slice(1).map((line) => {
    const cells = line.split('\t');
    return {
      romaji: cells[cols.romaji],
      hiragana: cells[cols.hiragana],
      katakana: cells[cols.katakana],
      type: cells[cols.type],
    };
  });
}

export function shownKana(file) {
  return readKanaTable(file).filter((k) => SHOWN_TYPES.has(k.type));
}

export function shownTexts(file) {
  return shownKana(file).flatMap((k) => [k.hiragana, k.katakana]);
}

// "0" plus the lower-case hexadecimal of each scalar, joined: あ -> 03042.
export function svgName(text) {
  return Array.from(text, (ch) => `0${ch.codePointAt(0).toString(16)}`).join('');
}
