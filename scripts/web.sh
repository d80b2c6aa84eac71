#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page into build/web/ with Debian's emscripten: the same
# core, files, tables and views as the desktop program, without Qt. The
# folder is the whole page: open build/web/index.html in a browser, or copy
# the folder to a web server or a USB stick.
#
#   scripts/web.sh             build/web/ (the CMake tree in build/web-cmake/)
#   scripts/web.sh OUT         the page into OUT instead
#   JOBS=N scripts/web.sh      N compilers at once (all processors otherwise)
#
# Needs emscripten (scripts/web_deps.sh installs it). emcc runs its tools
# with node; a node that is not Debian's finds emscripten's modules through
# NODE_PATH=/usr/share/nodejs, which is set here.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/web}")
tree=build/web-cmake
if ! command -v emcmake >/dev/null 2>&1; then
  echo "web.sh: emcmake not found: scripts/web_deps.sh installs emscripten" >&2
  exit 2
fi
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DORLEK2_WEB=ON -DORLEK2_UI=OFF \
  -DORLEK2_TESTS=OFF -DORLEK2_BENCH=OFF -DORLEK2_WERROR=ON -DORLEK2_WEB_OUTPUT="$out" >/dev/null
cmake --build "$tree" -j"${JOBS:-$(nproc)}"
echo "web.sh: the page is in $out ($(cat "$out"/* | gzip -9 | wc -c) bytes gzipped)"
