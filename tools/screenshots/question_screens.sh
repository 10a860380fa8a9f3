#!/usr/bin/env bash
# Pictures of the question screens: docs/screenshots/question-<screen>.png in
# the theme of their session kind and (with "-dark") in the dark theme.
#   bash tools/screenshots/question_screens.sh [build-dir]
# Needs the built tool and xvfb (bash tools/dev.sh deps).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
program="$build/bin/question_screenshots"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
  VELMORANTH_LANGUAGE="${VELMORANTH_LANGUAGE:-en}" \
  xvfb-run -a -s "-screen 0 1400x1000x24" "$program" "$here/docs/screenshots"
