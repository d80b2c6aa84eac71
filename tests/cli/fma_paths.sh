#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The runner prints the same bytes whichever code paths the C library picks
# for this processor: run as it is and with glibc's FMA and AVX2 paths
# switched off (GLIBC_TUNABLES), a few scenarios must give identical output.
# The model's sin, cos, tan and atan are its own and correctly rounded, so
# nothing in a run depends on those paths; before, glibc's functions changed
# the last digits of some rows with them. (On a processor without FMA both
# runs take the same paths and agree trivially.)
#
# usage: fma_paths.sh WORK-DIR ORLEK2-RUN
set -uo pipefail
work=$1 runner=$2
mkdir -p "$work"
tunables='glibc.cpu.hwcaps=-AVX2_Usable,-FMA_Usable,-AVX2,-FMA,-FMA4'
scenarios=(
    "--until=1"
    "--mode=sin --until=0.5 --every=10"
    "--mode=sin w0=100000 --until=0.05"
    "--mode=wl --until=0.8"
    "VZk=-0,2 --until=0.3 --every=10"
    "Bk=0,2 Lk=0,1 kfP=0,9 kfD=0,8 Xl0=-0,3 w0=20 --until=0.5"
)
failures=0
for s in "${scenarios[@]}"; do
    read -r -a argv <<<"$s"
    "$runner" "${argv[@]}" >"$work/paths.csv" 2>"$work/paths.err"
    rc=$?
    GLIBC_TUNABLES=$tunables "$runner" "${argv[@]}" >"$work/no-fma.csv" 2>"$work/no-fma.err"
    rc2=$?
    if [ "$rc" != 0 ] || [ "$rc2" != 0 ]; then
        echo "FAIL: orlek2-run $s: exit status $rc and $rc2 ($(head -c 200 "$work/paths.err"))"
        failures=$((failures + 1))
    elif ! cmp -s "$work/paths.csv" "$work/no-fma.csv"; then
        echo "FAIL: orlek2-run $s: $(diff "$work/paths.csv" "$work/no-fma.csv" | grep -c '^<') rows differ without FMA"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] && echo "${#scenarios[@]} scenarios, the same bytes with and without glibc's FMA paths"
exit $((failures > 0))
