#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed of parameter studies, the median of ROUNDS rounds (default 5) of each:
#   - 64 points of 0,2 s of model time each («Wl*t», Wl = 0,25 ... 16), as one
#     study with --jobs=1, with --jobs=2 and with one job per core, and as 64
#     separate runs of the plain runner writing their traces;
#   - 600 points of 0,1 s each («Wl*t», Wl = 0,01 ... 6) with --jobs=1 and one
#     job per core;
#   - 50 000 points of one display each (Wl = 1 ... 50 000), where the handing
#     out of the points and the writing of the rows are most of the work, with
#     --jobs=1, --jobs=2, one job per core and --jobs=64.
# Prints seconds, points per second and the speed-ups over --jobs=1. In each
# round the configurations of a group run one after the other.
#
#   bench/study_speed.sh [ROUNDS]     (ORLEK2_RUN names another runner)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runner=${ORLEK2_RUN:-$root/build/orlek2-run}
rounds=${1:-5}
cores=$(nproc)

[ -x "$runner" ] || { echo "study_speed.sh: build $runner first" >&2; exit 1; }

now() { date +%s%N; }
calc() { awk "BEGIN { print $1 }"; }

# Seconds of one run of the runner with the arguments given.
time_run() {
  local start end
  start=$(now)
  "$runner" "$@" > /dev/null
  end=$(now)
  calc "($end - $start) / 1e9"
}

# The 64 values of Wl, worked out before the clock starts.
values=()
for i in $(seq 1 64); do values+=("$(calc "$i / 4")"); done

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

# The rounds of a group: in each round its configurations one after the
# other, so that a change of the machine's load falls on all of them. Takes a
# label, a number of points and a timing function for each configuration;
# prints a line for each and leaves their medians in `medians`.
medians=()
interleaved() {
  local labels=() points=() timers=() times=() n i m
  while [ $# -gt 0 ]; do
    labels+=("$1") points+=("$2") timers+=("$3")
    shift 3
  done
  n=${#timers[@]}
  for _ in $(seq 1 "$rounds"); do
    for i in $(seq 0 $((n - 1))); do times[i]+="$("${timers[i]}") "; done
  done
  medians=()
  for i in $(seq 0 $((n - 1))); do
    # shellcheck disable=SC2086
    m=$(printf '%s\n' ${times[i]} | median)
    printf '%-40s %8.3f s  %9.1f points/s   (rounds: %s)\n' "${labels[i]}" "$m" \
      "$(calc "${points[i]} / $m")" "${times[i]% }" >&2
    medians+=("$m")
  done
}

speedup() {  # label, one job's time, this one's, the aim or empty
  printf '  speed-up %-28s %6.2f%s\n' "$1:" "$(calc "$2 / $3")" "${4:+ (aim $4)}" >&2
}

echo "$cores cores; median of $rounds rounds; load: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

long=(--mode=wl --until=0.2 --vary=Wl=0.25:16:0.25)
long_one() { time_run "${long[@]}" --jobs=1; }
long_two() { time_run "${long[@]}" --jobs=2; }
long_all() { time_run "${long[@]}" --jobs="$cores"; }
echo "64 points of 0,2 s model time" >&2
interleaved "  study --jobs=1" 64 long_one "  study --jobs=2" 64 long_two \
  "  study --jobs=$cores (cores)" 64 long_all "  64 separate plain runs (traces)" 64 time_separate
one=${medians[0]} two=${medians[1]} all=${medians[2]} separate=${medians[3]}
speedup "--jobs=2" "$one" "$two" "$(calc "0.8 * 2")"
speedup "--jobs=$cores" "$one" "$all" "$(calc "0.8 * ($cores < 64 ? $cores : 64)")"
printf -- '  --jobs=1 against 64 separate runs: %.2f times as fast\n' "$(calc "$separate / $one")" >&2

wide=(--mode=wl --until=0.1 --vary=Wl=0.01:6:0.01)
wide_one() { time_run "${wide[@]}" --jobs=1; }
wide_all() { time_run "${wide[@]}" --jobs="$cores"; }
echo "600 points of 0,1 s model time" >&2
interleaved "  study --jobs=1" 600 wide_one "  study --jobs=$cores (cores)" 600 wide_all
one=${medians[0]} all=${medians[1]}
speedup "--jobs=$cores" "$one" "$all" "$(calc "0.8 * $cores")"

short=(--displays=1 --vary=Wl=1:50000:1)
short_one() { time_run "${short[@]}" --jobs=1; }
short_two() { time_run "${short[@]}" --jobs=2; }
short_all() { time_run "${short[@]}"; }
short_many() { time_run "${short[@]}" --jobs=64; }
echo "50 000 points of one display" >&2
interleaved "  study --jobs=1" 50000 short_one "  study --jobs=2" 50000 short_two \
  "  study, default jobs ($cores)" 50000 short_all "  study --jobs=64" 50000 short_many
one=${medians[0]} two=${medians[1]} all=${medians[2]} many=${medians[3]}
speedup "--jobs=2" "$one" "$two" "at least 1"
speedup "default jobs" "$one" "$all" "at least 1"
speedup "--jobs=64" "$one" "$many" "at least 1"
