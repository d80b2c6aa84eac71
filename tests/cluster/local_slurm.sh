#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A one-node Slurm on localhost for a test or a measurement, sourced:
#
#   . tests/cluster/local_slurm.sh
#   local_slurm_start DIR      # or it calls skip "why" (defined by the caller)
#   ... sbatch, squeue, scancel with SLURM_CONF set ...
#   local_slurm_stop           # our jobs cancelled, the daemons stopped by PID
#
# munged runs as the munge user on a socket of its own, slurmctld and slurmd
# as root on ports of their own, all with their files in DIR, so that nothing
# of the machine's own Slurm or munge is touched. Needs root.

local_slurm_daemons=()  # munged, slurmctld, slurmd, in the order they started
local_slurm_jobs=()     # what local_slurm_stop cancels

local_slurm_start() {
    local dir=$1
    [ "$(id -u)" = 0 ] || skip "not root: munged, slurmctld and slurmd cannot be started"
    for program in munged slurmctld slurmd sbatch squeue scancel scontrol sinfo setpriv; do
        command -v "$program" >/dev/null || skip "$program is not installed (scripts/deps.sh installs it)"
    done
    [ -r /etc/munge/munge.key ] || skip "no munge key in /etc/munge"
    id munge >/dev/null 2>&1 || skip "no munge user"

    # munged, as the munge user, on a socket of its own.
    chmod 755 "$dir"
    mkdir -p "$dir/munge" "$dir/state" "$dir/spool"
    chown munge:munge "$dir/munge"
    local socket=$dir/munge/socket port
    setpriv --reuid=munge --regid=munge --init-groups munged -F --socket="$socket" --pid-file="$dir/munge/pid" \
        --log-file="$dir/munge/log" --seed-file="$dir/munge/seed" >"$dir/munged.out" 2>&1 &
    local_slurm_daemons+=($!)
    for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.1; done
    [ -S "$socket" ] || skip "munged did not start: $(tail -n 3 "$dir/munged.out")"

    port=$((20000 + $$ % 20000))
    cat >"$dir/slurm.conf" <<EOF
ClusterName=orlek2test
SlurmctldHost=localhost
SlurmctldPort=$port
SlurmdPort=$((port + 1))
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$socket
CredType=cred/munge
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/slurmctld.log
SlurmdLogFile=$dir/slurmd.log
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
MpiDefault=none
ReturnToService=2
SchedulerType=sched/backfill
NodeName=localhost CPUs=$(nproc) State=UNKNOWN
PartitionName=debug Nodes=localhost Default=YES MaxTime=INFINITE State=UP
EOF
    export SLURM_CONF=$dir/slurm.conf
    slurmctld -D -f "$SLURM_CONF" >"$dir/slurmctld.out" 2>&1 &
    local_slurm_daemons+=($!)
    slurmd -D -N localhost -f "$SLURM_CONF" >"$dir/slurmd.out" 2>&1 &
    local_slurm_daemons+=($!)
    for _ in $(seq 100); do [ "$(sinfo -h -o %T 2>/dev/null)" = idle ] && break; sleep 0.2; done
    [ "$(sinfo -h -o %T 2>/dev/null)" = idle ] ||
        skip "the one-node Slurm did not come up: $(tail -n 3 "$dir/slurmctld.out" "$dir/slurmd.out")"
    echo "local Slurm: munged, slurmctld and slurmd run (PIDs ${local_slurm_daemons[*]}), Slurm on port $port"
}

local_slurm_stop() {
    # Our jobs first, through our own controller, then the daemons by PID,
    # the last started first; SIGKILL for one that is still there after 10 s.
    [ ${#local_slurm_jobs[@]} -gt 0 ] && scancel "${local_slurm_jobs[@]}" 2>/dev/null
    local k pid
    for ((k = ${#local_slurm_daemons[@]} - 1; k >= 0; k--)); do
        pid=${local_slurm_daemons[k]}
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    local_slurm_daemons=()
}
