#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's recipes for a study in parts, tried for real: on a one-node
# Slurm started here (munged, slurmctld and slurmd with a configuration of
# their own in a temporary folder, on ports of their own) the array script
# tools/study_slurm.sh runs a study in 4 parts; one task is cancelled while it
# runs, the merge must refuse and name its --shard, the task is submitted
# again, goes on from its rows, and the merged study must be the very bytes
# of the study run in one process. Then the same with GNU parallel, one part
# killed with SIGKILL and the failed jobs run again from the job log.
#
#   tests/cluster/cluster_test.sh ORLEK2-RUN
#
# Exit status 0 passed, 1 failed, 77 skipped: not root, a program missing, or
# the daemons would not start (the reason is printed).
set -uo pipefail
runner=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
script=$root/tools/study_slurm.sh

skip() {
    echo "cluster test: SKIPPED: $*"
    exit 77
}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

[ "$(id -u)" = 0 ] || skip "not root: munged, slurmctld and slurmd cannot be started"
command -v parallel >/dev/null || skip "parallel is not installed (scripts/deps.sh installs it)"
dir=$(mktemp -d /tmp/orlek2-cluster.XXXXXX)
stop_all() {
    local_slurm_stop
    [ "${KEEP:-0}" = 1 ] && echo "kept $dir" || rm -rf "$dir"
}
trap stop_all EXIT
. "$root/tests/cluster/local_slurm.sh"
local_slurm_start "$dir"
mkdir -p "$dir/slurm" "$dir/parallel"

# The study: 4 800 points of 0,5 s each, a few seconds a part on 2 CPUs.
study=(--mode=wl --until=0,5 --vary=kfD=0.2:0.5:0.1 --vary=Wl=1:12.99:0.01)
parts=4
reference=$dir/reference.csv
start=$(date +%s.%N)
"$runner" "${study[@]}" >"$reference" || fail "the study in one process: exit status $?"
echo "cluster test: the study in one process: $(($(wc -l <"$reference") - 1)) rows," \
    "$(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $start }") s"

# Waits (at most 120 s) until no task of the job is pending or running.
wait_job() {
    for _ in $(seq 1200); do
        [ -z "$(squeue -h -j "$1" -t PENDING,RUNNING,COMPLETING -o %i 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    fail "job $1 still runs after 120 s: $(squeue -h -j "$1" -o '%i %T %r')"
    return 1
}
# Waits until FILE has at least N lines; false when DONE appears first or 60 s pass.
wait_lines() {
    for _ in $(seq 600); do
        [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ] && return 0
        [ -e "$3" ] && return 1
        sleep 0.1
    done
    return 1
}
# Merges the parts in the current folder into study.csv: sets rc and err.
merge() {
    rm -f study.csv
    "$runner" "${study[@]}" --merge part-*.csv --output=study.csv 2>merge.err
    rc=$?
    err=$(cat merge.err)
}

echo "== Slurm: the array script, one task cancelled"
cd "$dir/slurm" || exit 1
export ORLEK2_RUN=$runner
start=$(date +%s.%N)
job=$(sbatch --parsable --array=1-$parts%$parts --cpus-per-task=2 --time=5 "$script" $parts "${study[@]}")
local_slurm_jobs+=("$job")
echo "submitted job array $job"
if wait_lines part-2.csv.partial 3 part-2.csv; then
    scancel "${job}_2"
    echo "cancelled task 2 at $(($(wc -l <part-2.csv.partial) - 1)) rows"
else
    fail "task 2 finished, or wrote no rows, before it could be cancelled"
fi
wait_job "$job"
[ -e part-2.csv ] && fail "the cancelled task left part-2.csv"
[ -f part-2.csv.partial ] || fail "the cancelled task left no part-2.csv.partial"
state=$(scontrol show job "${job}_2" 2>/dev/null | grep -o 'JobState=[A-Z]*')
echo "task 2: $state"
merge
echo "$err"
[ "$rc" = 2 ] || fail "the merge without part 2: exit status $rc, not 2"
grep -q -- "redo --shard=2/$parts\$" merge.err || fail "the merge does not name --shard=2/$parts"
[ -e study.csv ] && fail "the refused merge wrote study.csv"

echo "== Slurm: task 2 submitted again"
job2=$(sbatch --parsable --array=2 --cpus-per-task=2 --time=5 "$script" $parts "${study[@]}")
local_slurm_jobs+=("$job2")
wait_job "$job2"
merge
[ "$rc" = 0 ] || fail "the merge after the redo: exit status $rc: $err"
cmp study.csv "$reference" || fail "the merged study differs from the one-process study"
[ -e part-2.csv.partial ] && fail "part-2.csv.partial is left after the redo"
for f in slurm-*.out; do [ -s "$f" ] && fail "$f is not empty: $(head -c 200 "$f")"; done
echo "Slurm: merged study identical to the one-process study," \
    "$(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $start }") s in all"

echo "== GNU parallel: one part killed with SIGKILL"
cd "$dir/parallel" || exit 1
# Each part notes its PID, so that the test kills that process and no other.
# Part 3 waits for the others to finish (for the file "go"): the killed part
# is then the only one missing, as when a node fails late.
cat >part.sh <<'EOF'
#!/bin/bash
echo $$ >"part-$1.pid"
[ "$1" = 3 ] && while [ ! -e go ]; do sleep 0.1; done
shift
exec "$@"
EOF
chmod +x part.sh
run_parallel() {
    parallel "$@" --joblog jobs.log --halt now,fail=1 -j $parts \
        ./part.sh {#} "$runner" "${study[@]}" --shard={#}/$parts --jobs=2 --output=part-{#}.csv --resume \
        ::: $(seq $parts) >parallel.out 2>&1
}
run_parallel &
parallel_pid=$!
for _ in $(seq 600); do [ -e part-1.csv ] && [ -e part-2.csv ] && [ -e part-4.csv ] && break; sleep 0.1; done
touch go
if wait_lines part-3.csv.partial 3 part-3.csv && [ -s part-3.pid ]; then
    kill -9 "$(cat part-3.pid)"
    echo "killed part 3 at $(($(wc -l <part-3.csv.partial) - 1)) rows"
else
    fail "part 3 finished, or wrote no rows, before it could be killed"
fi
wait "$parallel_pid"
prc=$?
[ "$prc" != 0 ] || fail "parallel exited with 0 although a part was killed"
[ -e part-3.csv ] && fail "the killed part left part-3.csv"
merge
echo "$err"
[ "$rc" = 2 ] || fail "the merge without part 3: exit status $rc, not 2"
grep -q -- "--shard=3/$parts" merge.err || fail "the merge does not name --shard=3/$parts"
[ -e study.csv ] && fail "the refused merge wrote study.csv"
echo "== GNU parallel: the failed jobs run again"
run_parallel --resume-failed || fail "parallel --resume-failed: exit status $?: $(tail -n 5 parallel.out)"
merge
[ "$rc" = 0 ] || fail "the merge after the redo: exit status $rc: $err"
cmp study.csv "$reference" || fail "the merged study differs from the one-process study"

if [ "$failures" -gt 0 ]; then
    echo "cluster test: $failures failures (KEEP=1 keeps $dir)"
    exit 1
fi
echo "cluster test: passed"
