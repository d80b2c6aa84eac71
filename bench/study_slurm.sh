#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Wall time of two studies in one process against the same study as a Slurm
# job array on a one-node Slurm started here (tests/cluster/local_slurm.sh),
# from sbatch to the merged file, which must be the one process's bytes:
#   - 600 points of 1 s each («Wl*t», Wl = 0,01 ... 6);
#   - 20 000 points of 0,1 s each (Wl = 0,001 ... 20).
# Each on all cores in one process, in PARTS parts (default 4) of an equal
# share of the cores each, and in 200 parts of one core each, to show what
# short parts cost. Needs root.
#
#   bench/study_slurm.sh [PARTS]     (ORLEK2_RUN names another runner)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runner=$(realpath "${ORLEK2_RUN:-$root/build/orlek2-run}")
parts=${1:-4}
cores=$(nproc)
skip() {
    echo "study_slurm.sh: $*" >&2
    exit 77
}
dir=$(mktemp -d /tmp/orlek2-slurm-speed.XXXXXX)
trap 'local_slurm_stop; rm -rf "$dir"' EXIT
. "$root/tests/cluster/local_slurm.sh"
local_slurm_start "$dir" >/dev/null
export ORLEK2_RUN=$runner

now() { date +%s.%N; }
since() { awk "BEGIN { printf \"%.1f\", $(now) - $1 }"; }
wait_job() {
    while [ -n "$(squeue -h -j "$1" -t PENDING,RUNNING,COMPLETING -o %i 2>/dev/null)" ]; do sleep 0.05; done
}

# One study: NAME, then its options.
measure() {
    local name=$1
    shift
    local study=("$@") start one n cpus job
    start=$(now)
    "$runner" "${study[@]}" >"$dir/one.csv"
    one=$(since "$start")
    printf '%-14s one process, %2d jobs:%27s %6s s\n' "$name" "$cores" "" "$one"
    for n in "$parts" 200; do
        cpus=$((cores / n > 0 ? cores / n : 1))
        rm -rf "$dir/run" && mkdir -p "$dir/run" && cd "$dir/run" || exit 1
        start=$(now)
        job=$(sbatch --parsable --array=1-$n --cpus-per-task=$cpus "$root/tools/study_slurm.sh" "$n" "${study[@]}")
        local_slurm_jobs+=("$job")
        wait_job "$job"
        "$runner" "${study[@]}" --merge part-*.csv --output=study.csv 2>merge.err ||
            { echo "$name: the merge failed: $(head -n 3 merge.err)"; exit 1; }
        cmp -s study.csv "$dir/one.csv" || { echo "$name: the merged study differs"; exit 1; }
        printf '%-14s Slurm, %3d parts of %2d CPUs, merged, same bytes: %6s s\n' "$name" "$n" "$cpus" "$(since "$start")"
    done
}

measure "600 points" --mode=wl --until=1 --vary=Wl=0.01:6:0.01
measure "20 000 points" --mode=wl --until=0,1 --vary=Wl=0.001:20:0.001
