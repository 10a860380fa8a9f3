#!/usr/bin/env bash
# Pictures of the scene impression page for a few words and a sheet of every
# word's scene: docs/screenshots/scene-<word>.png and scenes-all.png.
#   bash tools/screenshots/scene_screens.sh [build-dir]
# Needs the built tool and xvfb (bash tools/dev.sh deps).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
program="$build/bin/scene_screenshots"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
  VELMORANTH_LANGUAGE="${VELMORANTH_LANGUAGE:-en}" QSG_RHI_BACKEND=opengl \
  xvfb-run -a -s "-screen 0 1400x1300x24" "$program" "$here/docs/screenshots"
