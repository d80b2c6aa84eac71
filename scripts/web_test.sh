#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page (scripts/web.sh) and runs its tests in headless
# Chromium (tests/web/run_tests.mjs) against the desktop build: orlek2-run's
# CSV and the window's pictures (orlek2-web-reference).
#
#   scripts/web_test.sh [DESKTOP_BUILD]      build by default
#   SHOTS=DIR scripts/web_test.sh            also screenshots DIR/web-*.png
#
# The desktop build must be made first (cmake --build build).
set -euo pipefail
cd "$(dirname "$0")/.."
desktop=${1:-build}
for program in orlek2-run orlek2-web-reference; do
  if [ ! -x "$desktop/$program" ]; then
    echo "web_test.sh: $desktop/$program not found: build the desktop program first" >&2
    exit 2
  fi
done
scripts/web_deps.sh
scripts/web.sh build/web
node tests/web/run_tests.mjs --page build/web --runner "$desktop/orlek2-run" \
  --reference "$desktop/orlek2-web-reference" --source . ${SHOTS:+--shots "$SHOTS"}
