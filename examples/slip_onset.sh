#!/usr/bin/env bash
# At which acceleration of the sheet does the book start to slide on it?
#
# A parameter study of Wl with the sheet's law «Wl*t» and every other input
# at the window's defaults: one run per Wl from 1 to 6 m/s² in steps of
# 0,1, each for 1 s of model time. It prints, for each Wl, the first moment
# at which the book slides on the sheet and the moment it lands on the table,
# and with python3 and matplotlib at hand it also draws them into a PNG.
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

"$runner" --mode=wl --vary=Wl=1:6:0.1 > "$csv"

# The table: Wl, then the two moments, "-" where the run never got there.
awk -F, '
  NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
  {
    status = $col["status"]; slip = $col["t_slip"]; table = $col["t_table"]
    if (status != 0) { printf "%6s  run failed (status %s)\n", $1, status; next }
    if (slip != "" && first == "") first = $1
    printf "%6s  %12s  %12s\n", $1, slip == "" ? "-" : sprintf("%.4f", slip),
           table == "" ? "-" : sprintf("%.4f", table)
  }
  BEGIN { printf "%6s  %12s  %12s\n", "Wl", "t_slip, s", "t_table, s" }
  END {
    if (first != "") printf "\nThe book first slides at Wl = %s m/s^2 (a rigid book would at kfP*g = 4 m/s^2).\n", first
    else print "\nThe book never slides on the sheet in this range."
  }' "$csv"

if "$python" -c 'import matplotlib' 2> /dev/null; then
  png=${csv%.csv}.png
  "$python" - "$csv" "$png" << 'EOF'
import csv, sys
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt

rows = [r for r in csv.DictReader(open(sys.argv[1])) if r["status"] == "0"]
fig, ax = plt.subplots(figsize=(7, 4))
for column, label, marker in (("t_slip", "slides on the sheet", "o"), ("t_table", "lands on the table", "s")):
    points = [(float(r["Wl"]), float(r[column])) for r in rows if r[column]]
    if points:
        ax.plot(*zip(*points), marker, label=label)
ax.axvline(4, color="grey", linestyle=":", label="rigid book: kfP·g = 4 m/s²")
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
