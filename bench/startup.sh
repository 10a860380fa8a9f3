#!/usr/bin/env bash
# Start-up of the program under a virtual X server: time from launch to the
# first painted window (the program logs it when VELMORANTH_LOG_FIRST_PAINT is
# set), and peak memory after two seconds idle (/usr/bin/time -v). Also checks
# that the web engine was not loaded.
#   bash bench/startup.sh [build-dir] [runs]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
runs="${2:-7}"
program="$build/bin/Velmoranth"

[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time: apt-get install time" >&2; exit 1; }

if [ -z "${VELMORANTH_BENCH_INNER:-}" ]; then
  exec env VELMORANTH_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1400x1000x24" bash "$0" "$build" "$runs"
fi

one_run() {
  local home log timing start pid child paint webengine rss
  home=$(mktemp -d)
  log="$home/log"
  timing="$home/time"
  start=$(date +%s%3N)
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    VELMORANTH_LOG_FIRST_PAINT=1 /usr/bin/time -v -o "$timing" "$program" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 200); do grep -q first-paint "$log" && break; sleep 0.05; done
  paint=$(sed -n 's/.*first-paint epoch-ms=\([0-9]*\).*/\1/p' "$log" | head -1)
  [ -n "$paint" ] || { echo "the program did not paint:" >&2; cat "$log" >&2; exit 1; }
  sleep 2
  child=$(pgrep -P "$pid" -x Velmoranth || true)
  webengine=no
  if [ -n "$child" ] && grep -q WebEngine "/proc/$child/maps"; then webengine=yes; fi
  kill "$child"
  wait "$pid" || true
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$timing")
  echo "$((paint - start)) $((rss / 1024)) $webengine"
  rm -rf "$home"
}

printf '%-5s %16s %14s %10s\n' run "first paint ms" "peak RSS MB" webengine
results=()
for i in $(seq "$runs"); do
  read -r ms mb web < <(one_run)
  printf '%-5s %16s %14s %10s\n' "$i" "$ms" "$mb" "$web"
  results+=("$ms $mb")
done
printf '%s\n' "${results[@]}" | sort -n | awk '{ms[NR]=$1; if ($2 > peak) peak=$2} END {
  printf "median first paint: %d ms (goal < 300), highest peak RSS: %d MB (goal < 120)\n", ms[int((NR + 1) / 2)], peak }'
