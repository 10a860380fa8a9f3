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
  local home log timing start pid child paint cpu webengine rss
  home=$(mktemp -d)
  log="$home/log"
  timing="$home/time"
  start=$(date +%s%3N)
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    VELMORANTH_LOG_FIRST_PAINT=1 /usr/bin/time -v -o "$timing" "$program" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 200); do grep -q first-paint "$log" && break; sleep 0.05; done
  paint=$(sed -n 's/.*first-paint epoch-ms=\([0-9]*\).*/\1/p' "$log" | head -1)
  cpu=$(sed -n 's/.*first-paint .*cpu-ms=\([0-9]*\).*/\1/p' "$log" | head -1)
  [ -n "$paint" ] || { echo "the program did not paint:" >&2; cat "$log" >&2; exit 1; }
  sleep 2
  child=$(pgrep -P "$pid" -x Velmoranth || true)
  webengine=no
  if [ -n "$child" ] && grep -q WebEngine "/proc/$child/maps"; then webengine=yes; fi
  kill "$child"
  wait "$pid" || true
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$timing")
  echo "$((paint - start)) $cpu $((rss / 1024)) $webengine"
  rm -rf "$home"
}

# Wall time depends on how busy the machine is; the processor time the
# program used until its first paint does much less.
printf '%-5s %16s %14s %14s %10s\n' run "first paint ms" "cpu until ms" "peak RSS MB" webengine
results=()
for i in $(seq "$runs"); do
  read -r ms cpu mb web < <(one_run)
  printf '%-5s %16s %14s %14s %10s\n' "$i" "$ms" "$cpu" "$mb" "$web"
  results+=("$ms $cpu $mb")
done
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'; }
wall=$(printf '%s\n' "${results[@]}" | cut -d' ' -f1 | median)
processor=$(printf '%s\n' "${results[@]}" | cut -d' ' -f2 | median)
peak=$(printf '%s\n' "${results[@]}" | cut -d' ' -f3 | sort -n | tail -1)
echo "median first paint: $wall ms wall, $processor ms processor (goal < 300); highest peak RSS: $peak MB (goal < 120)"
