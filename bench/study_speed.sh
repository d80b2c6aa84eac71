#!/usr/bin/env bash
# Speed of a parameter study: 64 points of 0,2 s of model time each («Wl*t»,
# Wl = 0,25 ... 16), run as one study with --jobs=1, with --jobs=2 and with
# one job per core, and as 64 separate runs of the plain runner writing their
# traces, one after the other. Prints points per second, the median of
# ROUNDS rounds (default 5), and the speed-ups.
#
#   bench/study_speed.sh [ROUNDS]     (ORLEK2_RUN names another runner)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runner=${ORLEK2_RUN:-$root/build/orlek2-run}
rounds=${1:-5}
cores=$(nproc)
study=(--mode=wl --until=0.2 --vary=Wl=0.25:16:0.25)
points=64

[ -x "$runner" ] || { echo "study_speed.sh: build $runner first" >&2; exit 1; }

now() { date +%s%N; }
calc() { awk "BEGIN { print $1 }"; }

# Seconds of one round of the command given.
time_study() {
  local start end
  start=$(now)
  "$runner" "${study[@]}" "$@" > /dev/null
  end=$(now)
  calc "($end - $start) / 1e9"
}

# The same 64 values of Wl, worked out before the clock starts.
values=()
for i in $(seq 1 $points); do values+=("$(calc "$i / 4")"); done

time_separate() {
  local start end w
  start=$(now)
  for w in "${values[@]}"; do
    "$runner" --mode=wl --until=0.2 "Wl=$w" > /dev/null
  done
  end=$(now)
  calc "($end - $start) / 1e9"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {  # label, then the timing command
  local label=$1 times=() t m
  shift
  for _ in $(seq 1 "$rounds"); do times+=("$("$@")"); done
  m=$(printf '%s\n' "${times[@]}" | median)
  printf '%-34s %8.3f s  %7.1f points/s   (rounds: %s)\n' "$label" "$m" \
    "$(calc "$points / $m")" "${times[*]}" >&2
  echo "$m"
}

echo "64 points of 0,2 s model time; $cores cores; median of $rounds rounds; load: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
one=$(measure "study --jobs=1" time_study --jobs=1)
two=$(measure "study --jobs=2" time_study --jobs=2)
all=$(measure "study --jobs=$cores (cores)" time_study --jobs="$cores")
separate=$(measure "64 separate plain runs (traces)" time_separate)
printf 'speed-up --jobs=2: %.2f, --jobs=%s: %.2f (target 0,8 x min(cores, 64) = %.1f)\n' \
  "$(calc "$one / $two")" "$cores" "$(calc "$one / $all")" "$(calc "0.8 * ($cores < 64 ? $cores : 64)")" >&2
printf -- '--jobs=1 against 64 separate runs: %.2f times as fast\n' "$(calc "$separate / $one")" >&2
