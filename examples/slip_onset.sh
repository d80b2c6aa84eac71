#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# At which acceleration of the sheet does the book start to slide on it?
#
# Parameter studies of Wl with the sheet's law «Wl*t» and every other input
# at the window's defaults, each run for 1 s of model time: first Wl from 1
# to 6 m/s² in steps of 0,1, printed with the first moment at which the book
# slides on the sheet and the moment it lands on the table; then, finely
# around where each first happens, the slip onset to 0,001 m/s² and the
# landing to 0,01 m/s², printed beside kfP·g/2 and kfP·g (kfP = 0,4 and
# g = 10, the defaults). With python3 and matplotlib at hand it also draws
# the coarse sweep into a PNG.
#
#   examples/slip_onset.sh [OUT.csv]   (default: slip_onset.csv here)
#
# The runner is build/orlek2-run of this checkout (build it as the README
# says), or the program named by ORLEK2_RUN; PYTHON names the python to plot
# with (default: python3).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runner=${ORLEK2_RUN:-$root/build/orlek2-run}
python=${PYTHON:-python3}
csv=${1:-slip_onset.csv}

if [ ! -x "$runner" ]; then
  echo "slip_onset.sh: $runner not found; build it first:" >&2
  echo "  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build --target orlek2-run" >&2
  exit 1
fi

# The static friction coefficient and g of the defaults.
kfP=0.4
g=10

"$runner" --mode=wl --vary=Wl=1:6:0.1 > "$csv"

# The table: Wl, then the two moments, "-" where the run never got there.
awk -F, '
  NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
  {
    status = $col["status"]; slip = $col["t_slip"]; table = $col["t_table"]
    if (status != 0) { printf "%6s  run failed (status %s)\n", $1, status; next }
    printf "%6s  %12s  %12s\n", $1, slip == "" ? "-" : sprintf("%.4f", slip),
           table == "" ? "-" : sprintf("%.4f", table)
  }
  BEGIN { printf "%6s  %12s  %12s\n", "Wl", "t_slip, s", "t_table, s" }' "$csv"

# The first Wl of a study's summary whose column is not empty; empty if none.
# It reads to the end: the runner's output is not cut short.
first_with() {
  awk -F, -v name="$1" '
    NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
    !found && $col["status"] == 0 && $col[name] != "" { print $1; found = 1 }'
}

# The first Wl on a finer grid, from one coarse step below the coarse
# result up to it: the threshold to that grid.
refine() {
  local column=$1 coarse=$2 step=$3 from
  from=$(awk -v w="$coarse" 'BEGIN { printf "%.1f", w - 0.1 }')
  "$runner" --mode=wl --vary="Wl=$from:$coarse:$step" | first_with "$column"
}

echo
slip=$(first_with t_slip < "$csv")
if [ -n "$slip" ]; then
  onset=$(refine t_slip "$slip" 0.001)
  awk -v w="$onset" -v kfP="$kfP" -v g="$g" 'BEGIN {
    printf "The book first slides at Wl = %s m/s^2 (to 0.001; it does not at %.3f).\n", w, w - 0.001
    printf "  kfP*g/2 = %g m/s^2: the pull applied at once loads the elastic contact to twice\n", kfP * g / 2
    printf "            its static displacement, which reaches S0 from here on;\n"
    printf "  kfP*g   = %g m/s^2: where a rigid book would slide.\n", kfP * g
  }'
else
  echo "The book never slides on the sheet in this range."
fi
table=$(first_with t_table < "$csv")
if [ -n "$table" ]; then
  landing=$(refine t_table "$table" 0.01)
  echo "It lands on the table within the second from Wl = $landing m/s^2 on (to 0.01)."
fi

if "$python" -c 'import matplotlib' 2> /dev/null; then
  png=${csv%.csv}.png
  "$python" - "$csv" "$png" "$kfP" "$g" << 'EOF'
import csv, sys
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt

rows = [r for r in csv.DictReader(open(sys.argv[1])) if r["status"] == "0"]
kfp_g = float(sys.argv[3]) * float(sys.argv[4])
fig, ax = plt.subplots(figsize=(7, 4))
for column, label, marker in (("t_slip", "slides on the sheet", "o"), ("t_table", "lands on the table", "s")):
    points = [(float(r["Wl"]), float(r[column])) for r in rows if r[column]]
    if points:
        ax.plot(*zip(*points), marker, label=label)
ax.axvline(kfp_g / 2, color="black", linestyle="--", label=f"sudden pull: kfP·g/2 = {kfp_g / 2:g} m/s²")
ax.axvline(kfp_g, color="grey", linestyle=":", label=f"rigid book: kfP·g = {kfp_g:g} m/s²")
ax.set_xlabel("Wl, m/s²")
ax.set_ylabel("first displayed t, s")
ax.set_title("Book on a sheet pulled with «Wl*t»")
ax.legend()
fig.tight_layout()
fig.savefig(sys.argv[2], dpi=100)
EOF
  echo "Plot: $png"
else
  echo "(no python3 with matplotlib: the table above and $csv are the result)"
fi
echo "Summary: $csv"
