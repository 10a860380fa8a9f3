#!/usr/bin/env bash
# Starts the program under a virtual X server once per main tab and saves a
# picture of its window: docs/screenshots/tab-<n>.png, and main.png (tab 0).
#   bash tools/screenshots/take.sh [build-dir]
# Needs the built program and `bash tools/dev.sh tools` (xvfb, ImageMagick, xwininfo).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
program="$build/bin/Velmoranth"
out="$here/docs/screenshots"

for tool in xvfb-run import xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run bash tools/dev.sh tools" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
mkdir -p "$out"

if [ -z "${VELMORANTH_SCREENSHOT_INNER:-}" ]; then
  exec env VELMORANTH_SCREENSHOT_INNER=1 xvfb-run -a -s "-screen 0 1400x1000x24" bash "$0" "$build"
fi

# One run: a fresh home opened on tab $1; waits for the first paint, lets the
# window settle, then captures it.
capture() {
  local tab=$1 file=$2 home log pid id
  home=$(mktemp -d)
  mkdir -p "$home/config/velmoranth"
  printf '{"VLLastTabIndex": %d}\n' "$tab" > "$home/config/velmoranth/standard.json"
  log="$home/log"
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    VELMORANTH_LANGUAGE="${VELMORANTH_LANGUAGE:-en}" VELMORANTH_LOG_FIRST_PAINT=1 \
    "$program" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do grep -q first-paint "$log" && break; sleep 0.1; done
  sleep 1
  # The main window is the one with a window class; Qt's helper windows have none.
  id=$(xwininfo -root -children | awk '/"Velmoranth": [(]"Velmoranth"/ {print $1; exit}')
  if [ -z "$id" ]; then
    kill "$pid" 2>/dev/null || true
    echo "no Velmoranth window appeared; program output:" >&2
    cat "$log" >&2
    exit 1
  fi
  import -window "$id" "$file"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  echo "wrote $file"
}

for tab in 0 1 2 3; do
  capture "$tab" "$out/tab-$tab.png"
done
cp "$out/tab-0.png" "$out/main.png"
echo "wrote $out/main.png"
