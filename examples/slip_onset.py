#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""At which acceleration of the sheet does the book start to slide on it?

The question of examples/slip_onset.sh, asked from Python: a study of Wl
with the sheet's law «Wl*t» and every other input at the window's defaults,
each run for 1 s of model time, from 1 to 6 m/s² in steps of 0.1; then,
finely around the first Wl at which the book slides, a study to 0.001 m/s².
The two runs on either side of the threshold are then run whole, and the
friction force between the sheet and the book, FXlk, is drawn against time
for both, beside the static limit kfP·N and the kinetic force kfD·N (N, the
sheet's normal force on the book, is NlL + NlP), with the coarse study's
slip onsets against Wl beneath.

    examples/slip_onset.py [OUT.png]   (default: slip_onset.png here)

It needs python3-numpy and python3-matplotlib, and the module orlek2: the
installed one, or that of this checkout's build (build/python, built as
the README says).
"""

import pathlib
import sys

try:
    import orlek2
except ImportError:
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "build" / "python"))
    import orlek2

import matplotlib.pyplot as plt
import numpy as np

KFP, KFD, G = 0.4, 0.3, 10  # the defaults' friction coefficients, and g


def first_slip(study):
    """The first varied Wl at which the book slides, or None."""
    slides = (study["status"] == 0) & ~np.isnan(study["t_slip"])
    return study["Wl"][slides][0] if slides.any() else None


def main():
    png = sys.argv[1] if len(sys.argv) > 1 else "slip_onset.png"

    coarse = orlek2.study(mode="wl", vary={"Wl": (1, 6, 0.1)})
    print(f"{'Wl':>6}  {'t_slip, s':>10}  {'t_table, s':>10}")
    for row in coarse:
        cells = ["-" if np.isnan(row[c]) else f"{row[c]:.4f}" for c in ("t_slip", "t_table")]
        print(f"{row['Wl']:6.1f}  {cells[0]:>10}  {cells[1]:>10}")

    slip = first_slip(coarse)
    if slip is None:
        print("The book never slides on the sheet in this range.")
        return 1
    # From one coarse step below up to the coarse result, to 0,001.
    fine = orlek2.study(mode="wl", vary={"Wl": (round(slip - 0.1, 1), slip, 0.001)})
    onset = first_slip(fine)
    below = round(onset - 0.001, 3)
    print()
    print(f"The book first slides at Wl = {onset:g} m/s² (to 0.001; it does not at {below:g}).")
    print(f"  kfP·g/2 = {KFP * G / 2:g} m/s²: the pull applied at once loads the elastic contact to twice")
    print("            its static displacement, which reaches S0 from here on;")
    print(f"  kfP·g   = {KFP * G:g} m/s²: where a rigid book would slide.")

    # The two runs on either side of the threshold, until a while after the slip.
    t_slip = fine["t_slip"][fine["Wl"] == onset][0]
    until = round(3 * t_slip, 3)
    runs = {wl: orlek2.run(mode="wl", Wl=wl, until=until) for wl in (below, onset)}

    fig, (forces, onsets) = plt.subplots(2, 1, figsize=(7, 7), gridspec_kw={"height_ratios": [3, 2]})
    for (wl, run), colour in zip(runs.items(), ("tab:blue", "tab:red")):
        trace = run.trace
        forces.plot(trace["t"], trace["FXlk"], color=colour, label=f"FXlk, Wl = {wl:g} m/s²")
    normal = runs[onset].trace["NlL"] + runs[onset].trace["NlP"]
    t = runs[onset].trace["t"]
    forces.plot(t, KFP * normal, color="black", linestyle="--", linewidth=0.8, label="kfP·N (static limit)")
    forces.plot(t, KFD * normal, color="grey", linestyle=":", linewidth=0.8, label="kfD·N (kinetic)")
    forces.axvline(t_slip, color="tab:red", linewidth=0.5)
    forces.set_xlabel(f"t, {runs[onset].units['t']}")
    forces.set_ylabel(f"friction sheet/book FXlk, {runs[onset].units['FXlk']}")
    forces.set_title("Book on a sheet pulled with «Wl*t»: either side of the slip onset")
    forces.legend(fontsize="small")

    slides = ~np.isnan(coarse["t_slip"])
    onsets.plot(coarse["Wl"][slides], coarse["t_slip"][slides], "o", markersize=3, label="slides on the sheet")
    lands = ~np.isnan(coarse["t_table"])
    onsets.plot(coarse["Wl"][lands], coarse["t_table"][lands], "s", markersize=3, label="lands on the table")
    onsets.axvline(KFP * G / 2, color="black", linestyle="--", label=f"sudden pull: kfP·g/2 = {KFP * G / 2:g} m/s²")
    onsets.axvline(KFP * G, color="grey", linestyle=":", label=f"rigid book: kfP·g = {KFP * G:g} m/s²")
    onsets.set_xlabel(f"Wl, {coarse.units['Wl']}")
    onsets.set_ylabel("first displayed t, s")
    onsets.legend(fontsize="small")
    fig.tight_layout()
    fig.savefig(png, dpi=100)
    print(f"Plot: {png}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
