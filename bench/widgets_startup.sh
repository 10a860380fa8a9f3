#!/usr/bin/env bash
# Start-up of the desktop widgets under a virtual X server, with two widgets
# placed (the date widget small, the word widget medium): time from launch to
# the first widget painted (the host logs it when VELMORANTH_LOG_FIRST_PAINT is
# set), and resident memory after two seconds idle.
# Wall time depends on how busy the machine is; the processor time the host
# had used when it painted much less.
#   bash bench/widgets_startup.sh [build-dir] [runs]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-${VELMORANTH_BUILD_DIR:-$here/build}}"
runs="${2:-7}"
program="$build/VelmoranthDateWidget/bin/velmoranth-widgets"

[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }

if [ -z "${VELMORANTH_BENCH_INNER:-}" ]; then
  exec env VELMORANTH_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1400x1000x24" bash "$0" "$build" "$runs"
fi

one_run() {
  local home log start pid paint cpu rss
  home=$(mktemp -d)
  mkdir -p "$home/config/velmoranth"
  printf '{"UserLearningWords": [1, 2, 3, 4, 5]}\n' > "$home/config/velmoranth/group.velmoranth.share.json"
  cat > "$home/config/velmoranth/widgets.ini" <<'INI'
[widgets]
1\kind=VelmoranthDateWidget
1\family=small
1\position=@Point(1000 40)
2\kind=com.velmoranth.word
2\family=medium
2\position=@Point(1000 240)
size=2
INI
  log="$home/log"
  start=$(date +%s%3N)
  XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/run" \
    VELMORANTH_LOG_FIRST_PAINT=1 "$program" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 200); do grep -q first-paint "$log" && break; sleep 0.05; done
  paint=$(sed -n 's/.*first-paint epoch-ms=\([0-9]*\).*/\1/p' "$log" | head -1)
  [ -n "$paint" ] || { echo "the widgets did not paint:" >&2; cat "$log" >&2; kill "$pid"; exit 1; }
  cpu=$(sed -n 's/.*first-paint .*cpu-ms=\([0-9]*\).*/\1/p' "$log" | head -1)
  sleep 2
  rss=$(awk '/^VmRSS:/ {print int($2 / 1024)}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" || true
  echo "$((paint - start)) $cpu $rss"
  rm -rf "$home"
}

printf '%-5s %16s %14s %14s\n' run "first paint ms" "cpu until ms" "idle RSS MB"
results=()
for i in $(seq "$runs"); do
  read -r ms cpu mb < <(one_run)
  printf '%-5s %16s %14s %14s\n' "$i" "$ms" "$cpu" "$mb"
  results+=("$ms $cpu $mb")
done
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'; }
wall=$(printf '%s\n' "${results[@]}" | cut -d' ' -f1 | median)
processor=$(printf '%s\n' "${results[@]}" | cut -d' ' -f2 | median)
memory=$(printf '%s\n' "${results[@]}" | cut -d' ' -f3 | median)
echo "median first widget painted: $wall ms wall, $processor ms processor (goal < 300); median idle RSS with two widgets: $memory MB (goal < 60)"
