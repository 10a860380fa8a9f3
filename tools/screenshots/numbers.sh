#!/usr/bin/env bash
# Pictures of the numbers-and-dates screen, with a number typed and with the
# date picker open: docs/screenshots/numbers-<language>-<appearance>[-picker].png.
#   bash tools/screenshots/numbers.sh [build-dir]
# Needs the built tool and xvfb (bash tools/dev.sh deps).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
program="$build/bin/numbers_screenshots"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
  xvfb-run -a -s "-screen 0 1400x1200x24" "$program" "$here/docs/screenshots"
