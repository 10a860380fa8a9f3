#!/usr/bin/env bash
# Start-up of the program beside a bare Qt widget window of the same size,
# alternately in one run under one virtual X server, so the ratio holds on a
# busy machine: time from launch to the first painted window (both log it when
# VELMORANTH_LOG_FIRST_PAINT is set) and peak memory after two seconds idle
# (/usr/bin/time -v). Also lists the heavy libraries the idle program mapped:
# the web engine, the 3D engine, the classifier runtime, the media stack and
# the network library load with their first use, never at start. Both run on
# a session bus of their own, as on a desktop: without one, the bus library
# would make either wait while it tries to launch a bus (NO_SESSION_BUS=1
# measures that case).
#   bash bench/startup.sh [build-dir] [runs]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
runs="${2:-7}"
program="$build/bin/Velmoranth"
# BASELINE=path/to/another/build/bin/Velmoranth puts another build in the
# bare window's place, to compare two builds alternately in one run.
bare="${BASELINE:-$build/bin/bench_bare_window}"

for binary in "$program" "$bare"; do
  [ -x "$binary" ] || { echo "no program at $binary: build it first" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time: apt-get install time" >&2; exit 1; }

if [ -z "${VELMORANTH_BENCH_INNER:-}" ]; then
  session=(dbus-run-session --)
  if [ -n "${NO_SESSION_BUS:-}" ]; then
    session=(env -u DBUS_SESSION_BUS_ADDRESS)
  elif ! command -v dbus-run-session >/dev/null; then
    echo "missing dbus-run-session: apt-get install dbus-daemon" >&2
    exit 1
  fi
  exec env VELMORANTH_BENCH_INNER=1 "${session[@]}" xvfb-run -a -s "-screen 0 1400x1000x24" bash "$0" "$build" "$runs"
fi

heavy='WebEngine|Quick3D|QuickWidgets|opencv|SDL2|gstreamer|Qt6Network'

# Prints: first-paint ms, processor ms until then, peak RSS KB, heavy libraries mapped.
one_run() {
  local binary=$1 home log timing start pid child paint cpu mapped rss
  home=$(mktemp -d)
  log="$home/log"
  timing="$home/time"
  start=$(date +%s%3N)
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    VELMORANTH_LOG_FIRST_PAINT=1 /usr/bin/time -v -o "$timing" "$binary" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 200); do grep -q first-paint "$log" && break; sleep 0.05; done
  paint=$(sed -n 's/.*first-paint epoch-ms=\([0-9]*\).*/\1/p' "$log" | head -1)
  cpu=$(sed -n 's/.*first-paint .*cpu-ms=\([0-9]*\).*/\1/p' "$log" | head -1)
  [ -n "$paint" ] || { echo "$binary did not paint:" >&2; cat "$log" >&2; exit 1; }
  sleep 2
  child=$(pgrep -P "$pid" | head -1 || true)
  mapped=$(grep -oE "$heavy" "/proc/$child/maps" 2>/dev/null | sort -u | paste -sd, - || true)
  kill "$child"
  wait "$pid" || true
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$timing")
  echo "$((paint - start)) $cpu $rss ${mapped:-none}"
  rm -rf "$home"
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'; }
# Kilobytes as megabytes with one decimal: whole megabytes would move a ratio
# against the bare window's 27 MB by up to 4 %.
megabytes() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

printf '%-5s %-9s %16s %14s %12s  %s\n' run window "first paint ms" "cpu until ms" "peak RSS MB" "heavy libraries"
ours=()
theirs=()
for i in $(seq "$runs"); do
  read -r ms cpu kb libs < <(one_run "$program")
  printf '%-5s %-9s %16s %14s %12s  %s\n' "$i" program "$ms" "$cpu" "$(megabytes "$kb")" "$libs"
  ours+=("$ms $cpu $kb")
  read -r ms cpu kb libs < <(one_run "$bare")
  printf '%-5s %-9s %16s %14s %12s  %s\n' "$i" bare "$ms" "$cpu" "$(megabytes "$kb")" "$libs"
  theirs+=("$ms $cpu $kb")
done

column_median() { printf '%s\n' "${@:2}" | cut -d' ' -f"$1" | median; }
for field in 1 2 3; do
  ours_median[field]=$(column_median "$field" "${ours[@]}")
  theirs_median[field]=$(column_median "$field" "${theirs[@]}")
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
echo "medians         program   bare window   ratio"
printf 'first paint ms  %7s   %11s   %5s  (goal <= 1.6)\n' "${ours_median[1]}" "${theirs_median[1]}" \
  "$(ratio "${ours_median[1]}" "${theirs_median[1]}")"
printf 'cpu until ms    %7s   %11s   %5s\n' "${ours_median[2]}" "${theirs_median[2]}" \
  "$(ratio "${ours_median[2]}" "${theirs_median[2]}")"
printf 'peak RSS MB     %7s   %11s   %5s  (goal <= 1.8)\n' "$(megabytes "${ours_median[3]}")" "$(megabytes "${theirs_median[3]}")" \
  "$(ratio "${ours_median[3]}" "${theirs_median[3]}")"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
