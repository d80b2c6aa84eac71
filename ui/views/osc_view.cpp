// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/osc_view.h"

#include "form/control_numbers.h"
#include "form/layout.h"
#include "model/checked.h"
#include "ui/views/view_palette.h"

namespace orlek2 {

namespace {

// The pens of the palette in use (ui/views/view_palette.h): the usual one
// draws a pixel in colour 1, (1, 0, 0), for the lengths, blue (0, 0, 255) for
// the sheet's normal forces and the displacements, (0, 0, 250) for the
// table's, red for the friction forces and green (0, 250, 0) for the
// velocities.
constexpr OscKind kLength = OscKind::kLength;
constexpr OscKind kBlueN = OscKind::kSheetNormal;
constexpr OscKind kBlueS = OscKind::kTableNormal;
constexpr OscKind kRed = OscKind::kFriction;
constexpr OscKind kGreen = OscKind::kVelocity;

// A mark reaches this many pixels from its dot each way, on the picture of
// the designed size (kSweepCells units across, 10 up).
constexpr double kMarkReach = 2;
constexpr double kMarkHalfX = kMarkReach * kSweepCells / form::Px(form::kPicture2.width);
constexpr double kMarkHalfY = kMarkReach * 10 / form::Px(form::kPicture2.height);

void Mark(Surface& picture, double x, double y, OscKind kind) {
    DrawDotMark(picture, x, y, Palette().osc.Pen(kind), kMarkHalfX, kMarkHalfY);
}

// The three displacements are drawn 20 times larger than the lengths.
constexpr double kDisplacementGain = 20;

// A ticked box has the value 1 exactly.
bool Ticked(ChannelBoxes& boxes, int checkNo) { return boxes.CheckBoxValue(checkNo) == 1; }

// One dot of a channel at the current sweep time: x = tSweep/Mt,
// y = value/scale + dY.
void Dot(const ModelState& s, Surface& picture, double value, double scale, OscKind kind) {
    const double x = Checked(s.tSweep / s.Mt);
    const double y = Checked(value / scale + s.dY);
    Mark(picture, x, y, kind);
}

// The same for a displacement, value*20/Mx: multiplied before the division.
void DisplacementDot(const ModelState& s, Surface& picture, double value) {
    const double x = Checked(s.tSweep / s.Mt);
    const double y = Checked(kDisplacementGain * value / s.Mx + s.dY);
    Mark(picture, x, y, OscKind::kDisplacement);
}

}  // namespace

void DrawOscGrid(Surface& picture) {
    const long grid = Palette().osc.grid;
    picture.SetScale(0, 5, kSweepCells, -5);
    picture.Line(0, 0, 20, 0, grid);
    for (int k = 1; k <= 4; ++k) {
        picture.Line(0, -k, 20, -k, grid);
        picture.Line(0, k, 20, k, grid);
    }
    for (int x = 2; x <= 20; x += 2) picture.Line(x, -5, x, 5, grid);
}

void PlotPoints(const ModelState& s, Surface& picture, ChannelBoxes& w) {
    if (Ticked(w, check::NlL)) {
        Dot(s, picture, s.NlL, s.MF, kBlueN);
        Dot(s, picture, s.Xk, s.Mx, kLength);
    }
    if (Ticked(w, check::NlP)) {
        Dot(s, picture, s.NlP, s.MF, kBlueN);
        Dot(s, picture, s.Yk, s.Mx, kLength);
    }
    if (Ticked(w, check::NsL)) {
        Dot(s, picture, s.NsL, s.MF, kBlueS);
        Dot(s, picture, s.fik, s.Mw, kLength);
    }
    if (Ticked(w, check::NsP)) {
        Dot(s, picture, s.NsP, s.MF, kBlueS);
        Dot(s, picture, s.VXk, s.MV, kGreen);
    }
    if (Ticked(w, check::FXlk)) {
        Dot(s, picture, s.FXlk, s.MF, kRed);
        Dot(s, picture, s.VYk, s.MV, kGreen);
    }
    if (Ticked(w, check::FXls)) {
        Dot(s, picture, s.FXls, s.MF, kRed);
        Dot(s, picture, s.wk, s.Mw, kGreen);
    }
    if (Ticked(w, check::FXks)) Dot(s, picture, s.FXks, s.MF, kRed);
    if (Ticked(w, check::FZlk)) Dot(s, picture, s.FZlk, s.MF, kRed);
    if (Ticked(w, check::Slk)) DisplacementDot(s, picture, s.Slk);
    if (Ticked(w, check::Sls)) DisplacementDot(s, picture, s.Sls);
    if (Ticked(w, check::Sks)) DisplacementDot(s, picture, s.Sks);
    // Xl's box comes before Vl's, although their numbers run the other way.
    if (Ticked(w, check::Xl)) Dot(s, picture, s.Xl, s.Mx, kLength);
    if (Ticked(w, check::Vl)) Dot(s, picture, s.Vl, s.MV, kGreen);
}

}  // namespace orlek2
