#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window through AT-SPI, as a screen reader meets it (tests/a11y/atspi_test.py), in Russian
# and in English, on a desktop of its own: Xvfb on a free display, openbox, a private session bus
# (dbus-run-session) with the accessibility bus and registry on it.
#
#   tests/a11y/run_atspi_test.sh [BUILD_DIR] [atspi_test.py's options]     build by default
#
# Debian's python3 is used: it is the one that has python3-pyatspi (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
[ $# -gt 0 ] && shift
if [ ! -x "$build/orlek2" ]; then
  echo "run_atspi_test.sh: $build/orlek2 not found: build the desktop program first" >&2
  exit 2
fi
# The whole test ends itself within its own time-out; this one is for a hang of the bus.
exec timeout --kill-after=15 900 dbus-run-session -- /usr/bin/python3 tests/a11y/atspi_test.py \
  --exe "$build/orlek2" --examples "$build/examples" --timeout 840 "$@"
