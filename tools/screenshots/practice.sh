#!/usr/bin/env bash
# Pictures of a first learning session, opened from the developer entry and
# clicked through from the baseline round to the lesson summary:
# docs/screenshots/practice-*.png, in the light theme and (with "-dark") the dark one.
# The walk fails when a screen does not lead on to the next.
#   bash tools/screenshots/practice.sh [build-dir]
# Needs the built program and xvfb (bash tools/dev.sh deps).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
program="$build/bin/practice_screenshots"
out="$here/docs/screenshots"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

shoot() {
  local appearance=$1 folder home
  home=$(mktemp -d)
  folder="$home/shots"
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    VELMORANTH_LANGUAGE="${VELMORANTH_LANGUAGE:-en}" VELMORANTH_APPEARANCE="$appearance" \
    xvfb-run -a -s "-screen 0 1400x1000x24" "$program" "$folder"
  mkdir -p "$out"
  for file in "$folder"/*.png; do
    name=$(basename "$file" .png)
    [ "$appearance" = dark ] && name="$name-dark"
    cp "$file" "$out/$name.png"
    echo "wrote $out/$name.png"
  done
  rm -rf "$home"
}

shoot light
shoot dark
