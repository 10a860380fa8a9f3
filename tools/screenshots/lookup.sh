#!/usr/bin/env bash
# Pictures of the lookup tab: docs/screenshots/lookup-<child>-<language>-<appearance>.png
# on the numbers-and-dates screen (and its date picker) and the word book, and the page a word opens
# (English), for the three interface languages in the light and dark appearance.
#   bash tools/screenshots/lookup.sh [build-dir]
# Needs the built tool and xvfb (bash tools/dev.sh deps).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
program="$build/bin/lookup_screenshots"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
  xvfb-run -a -s "-screen 0 1400x1000x24" "$program" "$here/docs/screenshots"
