#!/usr/bin/env bash
# Pictures of the kana chart tab, its hint panel and pick-your-kana in the
# light and dark appearance and every interface language, into a folder to
# look through (default: a fresh temporary one); a chosen few are copied to
# docs/chart/.
#   bash tools/screenshots/chart_screens.sh [build-dir] [folder]
# Needs the built tool and xvfb (bash tools/dev.sh deps).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
program="$build/bin/chart_screenshots"
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }
all="${2:-$(mktemp -d)}"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
  xvfb-run -a -s "-screen 0 1600x1200x24" "$program" "$all"

mkdir -p "$here/docs/chart"
for picture in chart-both-light-en chart-katakana-dark-base chart-hiragana-light-tc chart-keyboard-light-en \
  chart-hint-ka-light-en chart-hint-ga-dark-tc chart-hint-kya-light-base pick-katakana-light-en pick-empty-dark-tc; do
  cp "$all/$picture.png" "$here/docs/chart/"
done
echo "every picture: $all; the chosen ones: docs/chart/"
