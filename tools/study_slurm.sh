#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A parameter study of orlek2-run as a Slurm job array: task I of the array
# runs part I of N of the study (--shard=I/N) on the CPUs Slurm gives it and
# writes it whole to part-I.csv in the folder the job runs in (sbatch
# --chdir), or not at all: until it is done its rows grow in
# part-I.csv.partial, from which a task run again goes on (--resume).
#
#   sbatch --array=1-N%K tools/study_slurm.sh N STUDY-OPTIONS...
#
# N, the number of parts, is given again as the first argument, so that a
# single task run again (sbatch --array=3 ... N ...) still runs its own part.
# K is how many tasks may run at once. The options below are defaults that
# sbatch's own options override: ask no more CPUs per task than a node has
# (sinfo -o %c), or the array waits for ever (Reason=PartitionConfig). Slurm's
# --output and --error, the task's messages, go to slurm-JOB_TASK.out and .err,
# apart from the study's part-I.csv. The runner is orlek2-run on the PATH, or
# the one ORLEK2_RUN names (sbatch passes the environment on).
#
# When every task is done, the study is (the same STUDY-OPTIONS):
#   orlek2-run STUDY-OPTIONS --merge part-*.csv --output=study.csv
#SBATCH --job-name=orlek2-study
#SBATCH --cpus-per-task=4
#SBATCH --time=01:00:00
#SBATCH --output=slurm-%A_%a.out
#SBATCH --error=slurm-%A_%a.err
set -euo pipefail

if [ $# -lt 2 ] || [ -z "${SLURM_ARRAY_TASK_ID:-}" ]; then
    echo "usage: sbatch --array=1-N%K $0 N STUDY-OPTIONS..." >&2
    exit 64
fi
parts=$1
shift
exec "${ORLEK2_RUN:-orlek2-run}" "$@" --shard="$SLURM_ARRAY_TASK_ID/$parts" \
    --jobs="${SLURM_CPUS_PER_TASK:-1}" --output="part-$SLURM_ARRAY_TASK_ID.csv" --resume --progress=60
