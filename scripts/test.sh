#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Orlek2 and runs every test twice: a normal build in build/, and a
# build with AddressSanitizer and UndefinedBehaviorSanitizer in build/sanitize/.
# The web page is built from the same sources with emscripten (build/web/)
# and tested in headless Chromium against the normal build. The window is also
# checked through AT-SPI, as a screen reader meets it, on a private desktop
# (tests/a11y/run_atspi_test.sh).
# A study in parts is run on a one-node Slurm started for the test and with
# GNU parallel, when root (tests/cluster/cluster_test.sh; skipped otherwise).
# The Python module of the normal build is tested with pytest against its
# runner, and its example drawn (scripts/python_test.sh).
# Every build here treats a compiler warning as an error (ORLEK2_WERROR), and
# the sources must follow .clang-format (scripts/format_check.sh) first.
# The normal build is also installed into build/stage/ and packaged as a .deb
# in build/, and both are checked (scripts/check_install.sh).
# The batch runner is cross-built for aarch64 and must give the reference
# traces byte for byte under qemu-user, and a configure for x87 doubles must
# be refused (scripts/platform_test.sh).
# Then, with clang, fuzzes each parser of outside input for a bounded time
# under both sanitizers (build/fuzz/, fuzz/CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/format_check.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORLEK2_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure
# A study in parts on a one-node Slurm and with GNU parallel, as root only:
# exit status 77 means it could not run here, and it is reported as skipped.
cluster=0
tests/cluster/cluster_test.sh build/orlek2-run || cluster=$?
if [ "$cluster" = 77 ]; then
  echo "SKIPPED: the study on Slurm and GNU parallel (tests/cluster/cluster_test.sh), see above"
elif [ "$cluster" != 0 ]; then
  exit "$cluster"
fi
scripts/python_test.sh build
tests/a11y/run_atspi_test.sh build
scripts/check_install.sh build
scripts/web_test.sh build
scripts/platform_test.sh build

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLEK2_SANITIZE=ON -DORLEK2_BENCH=OFF -DORLEK2_WERROR=ON
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure

if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORLEK2_FUZZ=ON -DORLEK2_SANITIZE=ON -DORLEK2_UI=OFF -DORLEK2_TESTS=OFF -DORLEK2_BENCH=OFF \
    -DORLEK2_WERROR=ON
  cmake --build build/fuzz -j"$jobs"
  ctest --test-dir build/fuzz -j"$jobs" --output-on-failure
else
  echo "clang++ not found: the fuzz targets are skipped"
fi
