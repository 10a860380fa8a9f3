#!/usr/bin/env bash
# Pictures of the lesson grid scrolled to the combined kana, with the keyboard's
# ring on a tile: docs/screenshots/lessons-<language>-<appearance>.png.
#   bash tools/screenshots/lessons.sh [build-dir]
# Needs the built tool and xvfb (bash tools/dev.sh deps).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
program="$build/bin/lesson_screenshots"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
  xvfb-run -a -s "-screen 0 1400x1200x24" "$program" "$here/docs/screenshots"
