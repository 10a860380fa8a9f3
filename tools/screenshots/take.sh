#!/usr/bin/env bash
# Starts the program on a virtual desktop with a window manager (openbox), as
# a learner runs it, once per main tab, interface language and appearance, for
# a learner a few lessons in, and saves a picture of its window as the desktop
# shows it, title bar and borders included:
#   docs/screenshots/tab-<n>-<language>-<appearance>.png on a 1366x768 screen,
#   docs/screenshots/tab-<n>-<language>-<appearance>-1024x640.png on a 1024x640 one,
# with tab-<n>.png the English light one at 1366x768 and main.png that of tab 0.
#   bash tools/screenshots/take.sh [build-dir] [tab...]   (tabs 0 to 3, all by default)
# Needs the built program and `bash tools/dev.sh tools` (xvfb, openbox, xdotool, ImageMagick, xwininfo).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
shift || true
tabs=("${@:-0 1 2 3}")
program="$build/bin/Velmoranth"
out="$here/docs/screenshots"
screens=(1366x768 1024x640)

for tool in xvfb-run openbox xdotool import xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run bash tools/dev.sh tools" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
mkdir -p "$out"
# The kana chart starts the web engine, which refuses root without this.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

# Once per screen size: a virtual X server of that size with the window
# manager running, in which this script runs again for the pictures.
if [ -z "${VELMORANTH_SCREENSHOT_SCREEN:-}" ]; then
  for screen in "${screens[@]}"; do
    env VELMORANTH_SCREENSHOT_SCREEN="$screen" xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" "$build" ${tabs[*]}
  done
  if [ -f "$out/tab-0-en-light.png" ] && [[ " ${tabs[*]} " == *" 0 "* ]]; then
    cp "$out/tab-0.png" "$out/main.png"
    echo "wrote $out/main.png"
  fi
  exit 0
fi

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
suffix=""
[ "$VELMORANTH_SCREENSHOT_SCREEN" = "${screens[0]}" ] || suffix="-$VELMORANTH_SCREENSHOT_SCREEN"

# The learner's settings: the vowels and the k row learned in hiragana, two of
# the s row, and three vowels in katakana; opened on tab $1.
settings() {
  local flags='"a_origin_hiragana_learned": true, "i_origin_hiragana_learned": true,
    "u_origin_hiragana_learned": true, "e_origin_hiragana_learned": true, "o_origin_hiragana_learned": true,
    "nn_nn_hiragana_learned": true, "a_k_hiragana_learned": true, "i_k_hiragana_learned": true,
    "u_k_hiragana_learned": true, "e_k_hiragana_learned": true, "o_k_hiragana_learned": true,
    "a_s_hiragana_learned": true, "i_s_hiragana_learned": true,
    "a_origin_katakana_learned": true, "i_origin_katakana_learned": true, "u_origin_katakana_learned": true'
  printf '{"VLLastTabIndex": %d, "VLFirstTimeTraining": false, %s}\n' "$1" "$flags"
}

# The program's window as the desktop shows it: its client area widened by
# the frame the window manager draws around it.
capture_window() {
  local id=$1 file=$2 x y w h left right top bottom
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | awk -F'= ' '{gsub(",", ""); print $2}')
  import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" +repage "$file"
}

# One run: a fresh home opened on tab $1 in language $3 and appearance $4;
# waits for the first paint, lets the window settle, then captures it.
capture() {
  local tab=$1 file=$2 language=$3 appearance=$4 home log pid id
  home=$(mktemp -d)
  mkdir -p "$home/config/velmoranth"
  settings "$tab" > "$home/config/velmoranth/standard.json"
  log="$home/log"
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    VELMORANTH_LANGUAGE="$language" VELMORANTH_APPEARANCE="$appearance" VELMORANTH_LOG_FIRST_PAINT=1 \
    "$program" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do grep -q first-paint "$log" && break; sleep 0.1; done
  # Framed by the window manager and fitted to the screen by the program.
  sleep 1.5
  # The main window is the one with a window class; Qt's helper windows have
  # none. The first window on a new X server can take a while to be mapped
  # and drawn: a picture of one or two colours is taken again.
  for _ in $(seq 20); do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --classname '^Velmoranth$' 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      capture_window "$id" "$file"
      [ "$(identify -format %k "$file")" -gt 16 ] && break
    fi
    sleep 0.5
  done
  if [ -z "$id" ]; then
    kill "$pid" 2>/dev/null || true
    echo "no Velmoranth window appeared; program output:" >&2
    cat "$log" >&2
    exit 1
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  echo "wrote $file"
}

for tab in ${tabs[*]}; do
  for language in base en tc; do
    for appearance in light dark; do
      capture "$tab" "$out/tab-$tab-$language-$appearance$suffix.png" "$language" "$appearance"
    done
  done
  [ -n "$suffix" ] || cp "$out/tab-$tab-en-light.png" "$out/tab-$tab.png"
done
