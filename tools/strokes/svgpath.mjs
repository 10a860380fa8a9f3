// Reads the subset of SVG path data that KanjiVG strokes use (move, line and
// cubic/quadratic curves, absolute and relative) into polylines, so the
// generator can time each stroke by its length and the trainer can draw it.

const COMMAND = /[MmLlHhVvCcSsQqTtZz]/;
const NUMBER = /-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/y;

function tokenize(d) {
  const tokens = [];
  let i = 0;
  while (i < d.length) {
    const ch = d[i];
    if (COMMAND.test(ch)) {
      tokens.push(ch);
      i += 1;
    } else if (ch === ',' || /\s/.test(ch)) {
      i += 1;
    } else {
      NUMBER.lastIndex = i;
      const m = NUMBER.exec(d);
      if (!m) throw new Error(`bad path data at ${i}: ${d}`);
      tokens.push(parseFloat(m[0]));
      i = NUMBER.lastIndex;
    }
  }
  return tokens;
}

const ARITY = { M: 2, L: 2, H: 1, V: 1, C: 6, S: 4, Q: 4, T: 2, Z: 0 };
const CURVE_STEPS = 24;

function cubic(p0, p1, p2, p3, out) {
  for (let k = 1; k <= CURVE_STEPS; k += 1) {
    const t = k / CURVE_STEPS;
    const u = 1 - t;
    out.push([
      u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
      u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1],
    ]);
  }
}

function quadratic(p0, p1, p2, out) {
  const c1 = [p0[0] + (2 / 3) * (p1[0] - p0[0]), p0[1] + (2 / 3) * (p1[1] - p0[1])];
  const c2 = [p2[0] + (2 / 3) * (p1[0] - p2[0]), p2[1] + (2 / 3) * (p1[1] - p2[1])];
  cubic(p0, c1, c2, p2, out);
}

// Returns the path as a list of polylines (one per subpath), in drawing order.
export function pathToPolylines(d) {
  const tokens = tokenize(d);
  const lines = [];
  let line = null;
  let cur = [0, 0];
  let start = [0, 0];
  let lastCtrl = null;
  let lastCmd = '';
  let i = 0;
  let cmd = '';
  while (i < tokens.length) {
    if (typeof tokens[i] === 'string') {
      cmd = tokens[i];
      i += 1;
    } else if (cmd === 'M') {
      cmd = 'L';
    } else if (cmd === 'm') {
      cmd = 'l';
    }
    const upper = cmd.toUpperCase();
    const rel = cmd !== upper;
    const n = ARITY[upper];
    const args = tokens.slice(i, i + n);
    if (args.length !== n || args.some((a) => typeof a !== 'number')) {
      throw new Error(`bad arguments for ${cmd} in ${d}`);
    }
    i += n;
    const pt = (x, y) => (rel ? [cur[0] + x, cur[1] + y] : [x, y]);
    switch (upper) {
      case 'M':
        cur = pt(args[0], args[1]);
        start = cur;
        line = [cur];
        lines.push(line);
        lastCtrl = null;
        break;
      case 'L':
        cur = pt(args[0], args[1]);
        line.push(cur);
        lastCtrl = null;
        break;
      case 'H':
        cur = [rel ? cur[0] + args[0] : args[0], cur[1]];
        line.push(cur);
        lastCtrl = null;
        break;
      case 'V':
        cur = [cur[0], rel ? cur[1] + args[0] : args[0]];
        line.push(cur);
        lastCtrl = null;
        break;
      case 'C': {
        const c1 = pt(args[0], args[1]);
        const c2 = pt(args[2], args[3]);
        const end = pt(args[4], args[5]);
        cubic(cur, c1, c2, end, line);
        lastCtrl = c2;
        cur = end;
        break;
      }
      case 'S': {
        const c1 = lastCtrl && 'CS'.includes(lastCmd) ? [2 * cur[0] - lastCtrl[0], 2 * cur[1] - lastCtrl[1]] : cur;
        const c2 = pt(args[0], args[1]);
        const end = pt(args[2], args[3]);
        cubic(cur, c1, c2, end, line);
        lastCtrl = c2;
        cur = end;
        break;
      }
      case 'Q': {
        const c = pt(args[0], args[1]);
        const end = pt(args[2], args[3]);
        quadratic(cur, c, end, line);
        lastCtrl = c;
        cur = end;
        break;
      }
      case 'T': {
        const c = lastCtrl && 'QT'.includes(lastCmd) ? [2 * cur[0] - lastCtrl[0], 2 * cur[1] - lastCtrl[1]] : cur;
        const end = pt(args[0], args[1]);
        quadratic(cur, c, end, line);
        lastCtrl = c;
        cur = end;
        break;
      }
      case 'Z':
        cur = start;
        line.push(cur);
        lastCtrl = null;
        cmd = '';
        break;
      default:
        throw new Error(`unsupported path command ${cmd}`);
    }
    lastCmd = upper;
  }
  return lines;
}

export function polylineLength(points) {
  let length = 0;
  for (let k = 1; k < points.length; k += 1) {
    length += Math.hypot(points[k][0] - points[k - 1][0], points[k][1] - points[k - 1][1]);
  }
  return length;
}

export function pathLength(d) {
  return pathToPolylines(d).reduce((sum, line) => sum + polylineLength(line), 0);
}
