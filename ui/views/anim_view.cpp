// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/anim_view.h"

#include <cmath>

#include "model/checked.h"
#include "numerics/cr_math.h"
#include "ui/views/view_palette.h"

namespace orlek2 {

namespace {

// The colours are the palette's in use (ui/views/view_palette.h). In the
// usual one the grid, the book and the table are colour 1, (1, 0, 0), not 0;
// an erased element leaves a near-white trace, and the slip line is erased
// in pure white.

constexpr double kCentreRadius = 0.1;
// The slip-velocity line starts at this fixed point of the picture.
constexpr double kSlipX = 0;
constexpr double kSlipY = 2;

}  // namespace

void DrawAnimGrid(Surface& picture) {
    const AnimColours& c = Palette().anim;
    picture.SetScale(-5, 5, 5, -2);
    for (int i = -5; i <= 5; ++i) {
        for (int j = -5; j <= 5; ++j) {
            picture.Line(-i, j, i, j, c.grid);
            picture.Line(i, -j, i, j, c.grid);
        }
    }
    picture.Line(-5, 0, 5, 0, c.axis);
    picture.Line(0, -5, 0, 5, c.axis);
}

void DrawFrame(const ModelState& s, FrameStart& centre, AnimMemory& m, Surface& picture) {
    const AnimColours& colours = Palette().anim;
    const long erase = colours.erase, eraseSlip = colours.eraseSlip, book = colours.book, sheet = colours.sheet,
               force = colours.force, slip = colours.slip;
    // 1. Paint the previous frame over at its remembered coordinates. The foot
    // of each force line is not remembered: it comes from the current contact
    // points and the current scale, like the weight line's length.
    picture.Circle(centre.XkD, centre.YkD, kCentreRadius, erase);

    picture.Line(m.XD1, m.YD1, m.XD2, m.YD2, erase);
    picture.Line(m.XD3, m.YD3, m.XD4, m.YD4, erase);
    picture.Line(m.XD1, m.YD1, m.XD3, m.YD3, erase);
    picture.Line(m.XD2, m.YD2, m.XD4, m.YD4, erase);

    picture.Line(m.XlD, m.BlD, m.XlPD, m.BlD, erase);
    picture.Line(m.XlD, 0, m.XlPD, 0, erase);
    picture.Line(m.XlD, 0, m.XlD, m.BlD, erase);
    picture.Line(m.XlPD, 0, m.XlPD, m.BlD, erase);

    const double footNlL = Checked(s.Yc / s.Mx);
    picture.Line(m.XNlL, footNlL, m.XNlL, m.YNlL, erase);
    const double footNlP = Checked(s.YkP / s.Mx);
    picture.Line(m.XNlP, footNlP, m.XNlP, m.YNlP, erase);
    const double footNsL = Checked(s.YkL / s.Mx);
    picture.Line(m.XNsL, footNsL, m.XNsL, m.YNsL, erase);
    const double footNsP = Checked(s.YkP / s.Mx);
    picture.Line(m.XNsP, footNsP, m.XNsP, m.YNsP, erase);

    picture.Line(centre.XkD, centre.YkD, centre.XkD, Checked(centre.YkD - s.mk * s.g / s.MF), erase);

    picture.Line(kSlipX, kSlipY, m.XV, Checked(kSlipY + m.ZV), eraseSlip);

    // 2. The new frame's coordinates, remembered for the next erase.
    Store(centre.XkD, s.Xk / s.Mx);
    Store(centre.YkD, s.Yk / s.Mx);
    Store(m.XlD, s.Xl / s.Mx);
    Store(m.XlPD, (s.Xl + s.Lld) / s.Mx);
    Store(m.BlD, s.Bl / s.Mx);

    // Corners in the book's own axes: 1 (-a, +b), 2 (+a, +b), 3 (-a, -b),
    // 4 (+a, -b), turned by fik about the centre.
    const double c = Checked(CrCos(s.fik));
    const double sn = Checked(CrSin(s.fik));
    const double a = Checked(s.Lk / 2);
    const double b = Checked(s.Bk / 2);
    Store(m.XD1, centre.XkD - (c * a + sn * b) / s.Mx);
    Store(m.XD2, centre.XkD + (c * a - sn * b) / s.Mx);
    Store(m.XD3, centre.XkD - (c * a - sn * b) / s.Mx);
    Store(m.XD4, centre.XkD + (c * a + sn * b) / s.Mx);
    Store(m.YD1, centre.YkD - (sn * a - c * b) / s.Mx);
    Store(m.YD2, centre.YkD + (sn * a + c * b) / s.Mx);
    Store(m.YD3, centre.YkD - (sn * a + c * b) / s.Mx);
    Store(m.YD4, centre.YkD + (sn * a - c * b) / s.Mx);

    Store(m.XNlL, s.Xc / s.Mx);
    Store(m.YNlL, s.Yc / s.Mx + s.NlL / s.MF);
    Store(m.XNlP, s.XkP / s.Mx);
    Store(m.YNlP, s.YkP / s.Mx + s.NlP / s.MF);
    Store(m.XNsL, s.XkL / s.Mx);
    Store(m.YNsL, s.YkL / s.Mx + s.NsL / s.MF);
    Store(m.XNsP, s.XkP / s.Mx);
    Store(m.YNsP, s.YkP / s.Mx + s.NsP / s.MF);

    Store(m.XV, (s.Vl - s.VXk) / 10 / s.MV);
    Store(m.ZV, s.VZk / 10 / s.MV);

    // 3. The new frame. The feet of the force lines are those of the erase
    // pass: the same contact points at the same scale.
    picture.Circle(centre.XkD, centre.YkD, kCentreRadius, book);

    picture.Line(m.XD1, m.YD1, m.XD2, m.YD2, book);
    picture.Line(m.XD3, m.YD3, m.XD4, m.YD4, book);
    picture.Line(m.XD1, m.YD1, m.XD3, m.YD3, book);
    picture.Line(m.XD2, m.YD2, m.XD4, m.YD4, book);

    picture.Line(-5, 0, 5, 0, book);  // the table

    picture.Line(m.XlD, m.BlD, m.XlPD, m.BlD, sheet);
    picture.Line(m.XlD, 0, m.XlPD, 0, sheet);
    picture.Line(m.XlD, 0, m.XlD, m.BlD, sheet);
    picture.Line(m.XlPD, 0, m.XlPD, m.BlD, sheet);

    picture.Line(m.XNlL, footNlL, m.XNlL, m.YNlL, force);
    picture.Line(m.XNlP, footNlP, m.XNlP, m.YNlP, force);
    picture.Line(m.XNsL, footNsL, m.XNsL, m.YNsL, force);
    picture.Line(m.XNsP, footNsP, m.XNsP, m.YNsP, force);

    picture.Line(centre.XkD, centre.YkD, centre.XkD, Checked(centre.YkD - s.mk * s.g / s.MF), force);

    picture.Line(kSlipX, kSlipY, m.XV, Checked(kSlipY + m.ZV), slip);
}

}  // namespace orlek2
