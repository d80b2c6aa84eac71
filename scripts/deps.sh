#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the build needs and that are missing,
# with sudo when not root.
set -euo pipefail

# clang and libclang-rt-14-dev (which holds libFuzzer's runtime) build the
# fuzz targets of scripts/test.sh; qt6-translations-l10n puts Qt's own texts
# (file dialogs, standard buttons) into the program's language; libmpfr-dev is
# only for the tests, which compare numerics/ with MPFR. The accessibility test
# (tests/a11y/run_atspi_test.sh) runs the window on a desktop of its own: Xvfb,
# openbox, a session bus, the AT-SPI bus and registry, Debian's python3 with
# pyatspi, xdotool for the keys and x11-utils (xdpyinfo, xprop). The Python
# module (python/) is built with python3-dev and pybind11-dev and needs
# python3-numpy; its tests run with python3-pytest, to_pandas() with
# python3-pandas, and examples/slip_onset.py draws with python3-matplotlib.
# g++-aarch64-linux-gnu and qemu-user cross-build the batch runner for 64-bit
# ARM and run it there (scripts/platform_test.sh).
# The study recipes are tried on a one-node Slurm (slurm-wlm, with munge for its
# authentication) and with GNU parallel (tests/cluster/cluster_test.sh).
# valgrind counts the instructions a step for bench/speed_table.sh.
packages=(cmake g++ make libgtest-dev libbenchmark-dev qt6-base-dev qt6-svg-dev libqt6svg6 qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra locales desktop-file-utils appstream dpkg-dev file
          groff-base gzip clang clang-format libclang-rt-14-dev libmpfr-dev
          xvfb openbox dbus at-spi2-core python3 python3-gi python3-pyatspi xdotool x11-utils
          python3-dev pybind11-dev python3-numpy python3-pytest python3-pandas python3-matplotlib
          g++-aarch64-linux-gnu qemu-user slurm-wlm munge parallel valgrind)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
