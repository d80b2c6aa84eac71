#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same bytes on another processor, and no build where they cannot be.
#
# 1. A configure whose compiler would keep doubles in the x87 unit's 80 bits
#    (-mfpmath=387, as a 32-bit x86 build does without -msse2 -mfpmath=sse)
#    must stop with the message of cmake/double_arithmetic.cmake; on x86 only.
# 2. orlek2-run is cross-built for aarch64 with Debian's cross compiler
#    (cmake/aarch64-linux-gnu.cmake, in BUILD-DIR/aarch64, the runner alone)
#    and run under qemu-user: each reference trace of tests/data/golden must
#    come out byte for byte, and each example experiment must give the same
#    bytes as the native runner of BUILD-DIR.
#
# usage: scripts/platform_test.sh [BUILD-DIR]   (default build; its orlek2-run built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
native=$build/orlek2-run
cross=$build/aarch64
golden=tests/data/golden
work=$build/platform-test
jobs=${ORLEK2_JOBS:-$(nproc)}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
section() { echo "== $*"; }

[ -x "$native" ] || { echo "platform_test: no $native: build orlek2-run first"; exit 1; }
for tool in aarch64-linux-gnu-g++ qemu-aarch64; do
    command -v "$tool" >/dev/null || { echo "platform_test: $tool not found (scripts/deps.sh installs it)"; exit 1; }
done
rm -rf "$work"
mkdir -p "$work"

case "$(uname -m)" in
x86_64 | i?86)
    section "x87 doubles refused at configure time (-mfpmath=387)"
    if cmake -S . -B "$work/x87" -DCMAKE_CXX_FLAGS=-mfpmath=387 -DORLEK2_UI=OFF -DORLEK2_TESTS=OFF \
        -DORLEK2_BENCH=OFF -DORLEK2_PYTHON=OFF >"$work/x87.log" 2>&1; then
        fail "a configure with -mfpmath=387 went through"
    elif ! tr -s ' \n' ' ' <"$work/x87.log" | grep -q "needs SSE2 double arithmetic, -msse2 -mfpmath=sse"; then
        fail "a configure with -mfpmath=387 failed without saying why: $(tail -n 5 "$work/x87.log")"
    else
        echo "refused: needs SSE2 double arithmetic, -msse2 -mfpmath=sse"
    fi
    ;;
esac

section "orlek2-run cross-built for aarch64 ($(aarch64-linux-gnu-g++ -dumpversion)) in $cross"
cmake -S . -B "$cross" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DORLEK2_WERROR=ON -DORLEK2_UI=OFF -DORLEK2_TESTS=OFF -DORLEK2_BENCH=OFF -DORLEK2_PYTHON=OFF >"$work/cross.log"
cmake --build "$cross" -j"$jobs" --target orlek2-run >>"$work/cross.log"
file -b "$cross/orlek2-run" | grep -q "ARM aarch64" || fail "$cross/orlek2-run is not an aarch64 program"
arm() { qemu-aarch64 -L /usr/aarch64-linux-gnu "$cross/orlek2-run" "$@"; }

# file | arguments: as in tests/tools/batch_run_test.cpp and the folders' README.md.
traces=(
    "defaults.csv|--displays=20"
    "wl-drop-every100.csv|--mode=wl --until=0.8 --every=100"
    "tall-rock-every100.csv|Bk=0,2 Lk=0,1 kfP=0,9 kfD=0,8 Xl0=-0,3 w0=20 --until=0.5 --every=100"
    "cr/defaults-until05-every50.csv|--until=0.5 --every=50"
    "cr/sin-fast.csv|--mode=sin w0=100000 --until=0.05"
    "cr/tall-edge-sin-every20.csv|Bk=0,2 Lk=0,1 kfP=0,9 kfD=0,8 Xl0=-0,12 --mode=sin w0=30 dVl=1 V0=0 --until=0.5 --every=20"
    "cr/vz-split-every10.csv|VZk=-0,2 --until=0.3 --every=10"
)
section "reference traces under qemu-aarch64, compared byte for byte"
same=0
for t in "${traces[@]}"; do
    IFS='|' read -r file args <<<"$t"
    read -r -a argv <<<"$args"
    out=$work/$(basename "$file")
    if ! arm "${argv[@]}" >"$out" 2>"$out.err"; then
        fail "$file: orlek2-run $args failed under qemu: $(head -c 300 "$out.err")"
    elif ! cmp -s "$out" "$golden/$file"; then
        fail "$file: orlek2-run $args on aarch64 differs from the reference: $(cmp "$out" "$golden/$file" | head -n 1)"
    else
        same=$((same + 1))
    fi
done
echo "$same of ${#traces[@]} reference traces byte-identical on aarch64"

section "examples under qemu-aarch64 against the native runner"
same=0 count=0
for example in examples/*.orlek2; do
    count=$((count + 1))
    name=$(basename "$example" .orlek2)
    "$native" --experiment="$example" >"$work/$name-native.csv"
    if ! arm --experiment="$example" >"$work/$name-aarch64.csv" 2>"$work/$name.err"; then
        fail "$example failed under qemu: $(head -c 300 "$work/$name.err")"
    elif ! cmp -s "$work/$name-native.csv" "$work/$name-aarch64.csv"; then
        fail "$example: aarch64 differs from $(uname -m): $(cmp "$work/$name-native.csv" "$work/$name-aarch64.csv" | head -n 1)"
    else
        same=$((same + 1))
    fi
done
echo "$same of $count examples byte-identical on aarch64 and $(uname -m)"

if [ "$failures" -ne 0 ]; then
    echo "platform_test: $failures failure(s)"
    exit 1
fi
echo "platform_test: the same bytes on aarch64 (qemu-user) as the reference traces and this machine"
