#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two programs' command lines as a user meets them: --help and --version
# answered, a wrong command line refused with the usage on stderr, all without
# a display. The window system is made unusable (no DISPLAY, no
# WAYLAND_DISPLAY, a platform plugin that does not exist), so a program that
# started Qt here would fail instead of answering, and opens no window.
#
# usage: command_lines.sh VERSION WORK-DIR ORLEK2-RUN [ORLEK2]
set -uo pipefail
version=$1 work=$2 runner=$3 window=${4:-}

mkdir -p "$work"
out=$work/stdout err=$work/stderr
ulimit -c 0
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Runs a program with no usable window system; sets rc.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform "$@" >"$out" 2>"$err"
    rc=$?
}

# program | arguments | exit status | first line of stdout (a glob; empty: no output) | stderr (a glob)
# A refused command line must also print the usage on stderr and nothing on stdout.
cases=(
    "runner|--help|0|usage: orlek2-run *|"
    "runner|-h|0|usage: orlek2-run *|"
    "runner|--version|0|orlek2-run $version|"
    "runner|--displays=1 --version|0|orlek2-run $version|"
    "runner|--bogus|64||orlek2-run: unknown option '--bogus'*"
)
if [ -n "$window" ]; then
    cases+=(
        "window|--help|0|usage: orlek2 *|"
        "window|-h|0|usage: orlek2 *|"
        "window|--version|0|orlek2 $version|"
        "window|-platform xcb -style Fusion lab.orlek2 --version|0|orlek2 $version|"
        "window|--bogus|64||orlek2: unknown option '--bogus'*"
        "window|-x lab.orlek2|64||orlek2: unknown option '-x'*"
        "window|a.orlek2 b.orlek2|64||orlek2: only one FILE can be given*"
        "window|-qwindowtitle|64||orlek2: option '-qwindowtitle' needs a value*"
        "window|--scale=fit --unsaved=copy.orlek2 lab.orlek2 --version|0|orlek2 $version|"
        "window|--scale=fits|64||orlek2: --scale needs a factor from 0.5 to 4 * or 'fit', not 'fits'"
        "window|--unsaved=|64||orlek2: --unsaved needs a file"
    )
fi

for c in "${cases[@]}"; do
    IFS='|' read -r program args status stdout stderr <<<"$c"
    if [ "$program" = window ]; then binary=$window name=orlek2; else binary=$runner name=orlek2-run; fi
    read -r -a argv <<<"$args"
    run "$binary" "${argv[@]}"
    what="$name $args"
    [ "$rc" = "$status" ] || fail "$what: exit status $rc, not $status ($(head -c 300 "$err"))"
    if [ -z "$stdout" ]; then
        [ -s "$out" ] && fail "$what: printed on stdout: $(head -c 200 "$out")"
    else
        # shellcheck disable=SC2053 # a glob on purpose
        [[ "$(head -n 1 "$out")" == $stdout ]] || fail "$what: stdout starts '$(head -n 1 "$out")', not '$stdout'"
    fi
    if [ -z "$stderr" ]; then
        [ -s "$err" ] && fail "$what: printed on stderr: $(head -c 300 "$err")"
    else
        # shellcheck disable=SC2053
        [[ "$(head -n 1 "$err")" == $stderr ]] || fail "$what: stderr starts '$(head -n 1 "$err")', not '$stderr'"
        grep -q "^usage: $name " "$err" || fail "$what: no usage on stderr"
    fi
done

if [ -n "$window" ]; then
    # The version that could not be written is a failure, not a silent success.
    if [ -w /dev/full ]; then
        for option in --version --help; do
            env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform "$window" $option >/dev/full 2>"$err"
            code=$?
            [ "$code" = 74 ] || fail "orlek2 $option >/dev/full: exit status $code, not 74"
            grep -q "^orlek2: cannot write the output: No space left on device$" "$err" ||
                fail "orlek2 $option >/dev/full: stderr '$(head -c 300 "$err")'"
        done
    fi
    # The premise of the cases above: here, a program that starts Qt fails.
    run "$window"
    { [ "$rc" = 0 ] || [ "$rc" = 64 ]; } && fail "orlek2 started without a usable window system (status $rc)"
fi

total=${#cases[@]}
echo "$((total - failures)) of $total command lines as expected"
[ "$failures" -eq 0 ]
