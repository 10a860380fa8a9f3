#!/usr/bin/env bash
# Pictures of the history article list, the article reader and the settings
# screen, each opened from the Today screen, in the three languages, light
# and dark:
# docs/screenshots/{history-*,settings}-<language>-<appearance>.png
#   bash tools/screenshots/history_screens.sh [build-dir] [output-dir]
# Needs the built tool and xvfb (bash tools/dev.sh deps).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
out="${2:-$here/docs/screenshots}"
program="$build/bin/history_screenshots"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The web engine's sandbox refuses to start for root; as another user it stays on.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
for language in base en tc; do
  for appearance in light dark; do
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
      VELMORANTH_LANGUAGE="$language" VELMORANTH_APPEARANCE="$appearance" \
      xvfb-run -a -s "-screen 0 1400x1000x24" "$program" "$out"
  done
done
