#!/usr/bin/env bash
# A long sitting's memory: bench_soak drives the program's window round after
# round under a virtual X server, with settings and progress folders of its own.
#   bash bench/soak.sh [build-dir] [rounds]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${VELMORANTH_BUILD_DIR:-$here/build}}" && pwd)
rounds="${2:-30}"
[ -x "$build/bin/bench_soak" ] || { echo "no program at $build/bin/bench_soak: build it first" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$build"
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
  QTWEBENGINE_DISABLE_SANDBOX=1 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
  xvfb-run -a -s "-screen 0 1600x1000x24" "$build/bin/bench_soak" "$rounds" 2>/dev/null \
  | grep --line-buffered -E "^(round| +[0-9]+ )"
