#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A study with --output killed with SIGKILL while it runs leaves no FILE, only
# FILE.partial with its rows so far; --resume then ends with the very bytes of
# the study run without a stop. Then the same for one part of it (--shard).
#
# usage: study_kill.sh WORK-DIR ORLEK2-RUN
set -uo pipefail
work=$1 runner=$(realpath "$2")
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

study=(--mode=wl --until=0,1 --vary=Wl=1:20:0.01 --jobs=2)
"$runner" "${study[@]}" >whole.csv || fail "the study: exit status $?"
"$runner" "${study[@]}" --shard=2/3 >part.csv || fail "part 2/3: exit status $?"

for what in whole part; do
    args=("${study[@]}")
    [ $what = part ] && args+=(--shard=2/3)
    "$runner" "${args[@]}" --output=$what.out &
    pid=$!
    # Killed once some rows are in the file, well before the end.
    for _ in $(seq 300); do
        [ -f $what.out.partial ] && [ "$(wc -l <$what.out.partial)" -ge 20 ] && break
        sleep 0.01
    done
    kill -9 $pid
    wait $pid 2>/dev/null
    [ -e $what.out ] && fail "$what: the killed study left $what.out"
    [ -f $what.out.partial ] || fail "$what: the killed study left no $what.out.partial"
    rows=$(($(wc -l <$what.out.partial) - 1))
    [ "$rows" -lt "$(($(wc -l <$what.csv) - 1))" ] || fail "$what: the study ended before the kill"
    "$runner" "${args[@]}" --output=$what.out --resume || fail "$what: --resume: exit status $?"
    cmp $what.out $what.csv || fail "$what: resumed after $rows rows, the bytes differ"
    [ -e $what.out.partial ] && fail "$what: $what.out.partial is left after --resume"
    [ "$failures" = 0 ] && echo "$what: killed after $rows rows, resumed to the same bytes"
done
[ "$failures" = 0 ] || exit 1
