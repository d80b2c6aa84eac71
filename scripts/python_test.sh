#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Python module of a build (BUILD/python/orlek2) with Debian's
# python3: the pytest suite of tests/python against the build's orlek2-run,
# then the example examples/slip_onset.py, which must draw its PNG.
# usage: scripts/python_test.sh [BUILD-DIR]   (default build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
python=${PYTHON:-/usr/bin/python3}
if [ ! -f "$build/python/orlek2/__init__.py" ]; then
  echo "python_test: $build has no Python module: configure it with python3-dev and pybind11-dev installed" >&2
  exit 1
fi
export PYTHONPATH=$build/python${PYTHONPATH:+:$PYTHONPATH}
export MPLBACKEND=Agg PYTHONDONTWRITEBYTECODE=1
"$python" -m pytest -q -p no:cacheprovider "$root/tests/python"

png=$build/slip_onset.png
rm -f "$png"
(cd "$build" && "$python" "$root/examples/slip_onset.py" "$png")
file -b "$png" | grep -q '^PNG image data' || { echo "python_test: the example drew no PNG: $(file -b "$png")" >&2; exit 1; }
echo "python_test: the module's tests and its example passed"
