#!/usr/bin/env bash
# Pictures of the desktop widgets, drawn by the widgets' own program
# (velmoranth-widgets --render) at twice the scale: both widgets in both sizes
# in each interface language, docs/screenshots/widget-<kind>-<size>-<language>.png;
# and the widget gallery light and dark, widget-gallery-<language>[-dark].png.
# The word widget shows the learner's word 1 (雨); the date is New Year's Day
# 2025 for the date widget and the Friday after for the word widget.
#   bash tools/screenshots/widgets.sh [build-dir]
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
bin="$build/VelmoranthDateWidget/bin"
out="$here/docs/screenshots"
for program in velmoranth-widgets widget_gallery_screenshots; do
  [ -x "$bin/$program" ] || { echo "no $bin/$program: build it first" >&2; exit 1; }
done
mkdir -p "$out"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/velmoranth"
printf '{"UserLearningWords": [1]}\n' > "$home/config/velmoranth/group.velmoranth.share.json"
export XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen

for language in base en tc; do
  for family in small medium; do
    for widget in "date VelmoranthDateWidget 2025-01-01T09:00:00" "word com.velmoranth.word 2025-01-03T09:00:00"; do
      read -r name kind at <<<"$widget"
      file="$out/widget-$name-$family-$language.png"
      QT_SCALE_FACTOR=2 VELMORANTH_LANGUAGE=$language "$bin/velmoranth-widgets" --render "$kind" "$family" --at "$at" --out "$file"
      echo "wrote $file"
    done
  done
done
for appearance in light dark; do
  VELMORANTH_APPEARANCE=$appearance "$bin/widget_gallery_screenshots" "$out"
done
