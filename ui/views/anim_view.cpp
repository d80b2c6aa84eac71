#include "ui/views/anim_view.h"

#include <cmath>

#include "model/checked.h"

namespace orlek2 {

namespace {

constexpr long kBlack = 1;  // colour 1: (1, 0, 0), not 0
constexpr long kAxis = Rgb(200, 200, 200);
constexpr long kSheet = Rgb(250, 0, 0);
constexpr long kForce = Rgb(0, 0, 250);
constexpr long kSlip = Rgb(0, 250, 0);
// An erased element leaves this near-white trace; the slip line is erased in
// pure white.
constexpr long kErase = Rgb(250, 250, 250);
constexpr long kEraseSlip = Rgb(255, 255, 255);

constexpr double kCentreRadius = 0.1;
// The slip-velocity line starts at this fixed point of the picture.
constexpr double kSlipX = 0;
constexpr double kSlipY = 2;

}  // namespace

void DrawAnimGrid(Surface& picture) {
    picture.SetScale(-5, 5, 5, -2);
    for (int i = -5; i <= 5; ++i) {
        for (int j = -5; j <= 5; ++j) {
            picture.Line(-i, j, i, j, kBlack);
            picture.Line(i, -j, i, j, kBlack);
        }
    }
    picture.Line(-5, 0, 5, 0, kAxis);
    picture.Line(0, -5, 0, 5, kAxis);
}

void DrawFrame(ModelState& s, Surface& picture) {
    // 1. Paint the previous frame over at its remembered coordinates. The foot
    // of each force line is not remembered: it comes from the current contact
    // points and the current scale, like the weight line's length.
    picture.Circle(s.XkD, s.YkD, kCentreRadius, kErase);

    picture.Line(s.XD1, s.YD1, s.XD2, s.YD2, kErase);
    picture.Line(s.XD3, s.YD3, s.XD4, s.YD4, kErase);
    picture.Line(s.XD1, s.YD1, s.XD3, s.YD3, kErase);
    picture.Line(s.XD2, s.YD2, s.XD4, s.YD4, kErase);

    picture.Line(s.XlD, s.BlD, s.XlPD, s.BlD, kErase);
    picture.Line(s.XlD, 0, s.XlPD, 0, kErase);
    picture.Line(s.XlD, 0, s.XlD, s.BlD, kErase);
    picture.Line(s.XlPD, 0, s.XlPD, s.BlD, kErase);

    const double footNlL = Checked(s.Yc / s.Mx);
    picture.Line(s.XNlL, footNlL, s.XNlL, s.YNlL, kErase);
    const double footNlP = Checked(s.YkP / s.Mx);
    picture.Line(s.XNlP, footNlP, s.XNlP, s.YNlP, kErase);
    const double footNsL = Checked(s.YkL / s.Mx);
    picture.Line(s.XNsL, footNsL, s.XNsL, s.YNsL, kErase);
    const double footNsP = Checked(s.YkP / s.Mx);
    picture.Line(s.XNsP, footNsP, s.XNsP, s.YNsP, kErase);

    picture.Line(s.XkD, s.YkD, s.XkD, Checked(s.YkD - s.mk * s.g / s.MF), kErase);

    picture.Line(kSlipX, kSlipY, s.XV, Checked(kSlipY + s.ZV), kEraseSlip);

    // 2. The new frame's coordinates, remembered for the next erase.
    Store(s.XkD, s.Xk / s.Mx);
    Store(s.YkD, s.Yk / s.Mx);
    Store(s.XlD, s.Xl / s.Mx);
    Store(s.XlPD, (s.Xl + s.Lld) / s.Mx);
    Store(s.BlD, s.Bl / s.Mx);

    // Corners in the book's own axes: 1 (-a, +b), 2 (+a, +b), 3 (-a, -b),
    // 4 (+a, -b), turned by fik about the centre.
    const double c = Checked(std::cos(s.fik));
    const double sn = Checked(std::sin(s.fik));
    const double a = Checked(s.Lk / 2);
    const double b = Checked(s.Bk / 2);
    Store(s.XD1, s.XkD - (c * a + sn * b) / s.Mx);
    Store(s.XD2, s.XkD + (c * a - sn * b) / s.Mx);
    Store(s.XD3, s.XkD - (c * a - sn * b) / s.Mx);
    Store(s.XD4, s.XkD + (c * a + sn * b) / s.Mx);
    Store(s.YD1, s.YkD - (sn * a - c * b) / s.Mx);
    Store(s.YD2, s.YkD + (sn * a + c * b) / s.Mx);
    Store(s.YD3, s.YkD - (sn * a + c * b) / s.Mx);
    Store(s.YD4, s.YkD + (sn * a - c * b) / s.Mx);

    Store(s.XNlL, s.Xc / s.Mx);
    Store(s.YNlL, s.Yc / s.Mx + s.NlL / s.MF);
    Store(s.XNlP, s.XkP / s.Mx);
    Store(s.YNlP, s.YkP / s.Mx + s.NlP / s.MF);
    Store(s.XNsL, s.XkL / s.Mx);
    Store(s.YNsL, s.YkL / s.Mx + s.NsL / s.MF);
    Store(s.XNsP, s.XkP / s.Mx);
    Store(s.YNsP, s.YkP / s.Mx + s.NsP / s.MF);

    Store(s.XV, (s.Vl - s.VXk) / 10 / s.MV);
    Store(s.ZV, s.VZk / 10 / s.MV);

    // 3. The new frame. The feet of the force lines are those of the erase
    // pass: the same contact points at the same scale.
    picture.Circle(s.XkD, s.YkD, kCentreRadius, kBlack);

    picture.Line(s.XD1, s.YD1, s.XD2, s.YD2, kBlack);
    picture.Line(s.XD3, s.YD3, s.XD4, s.YD4, kBlack);
    picture.Line(s.XD1, s.YD1, s.XD3, s.YD3, kBlack);
    picture.Line(s.XD2, s.YD2, s.XD4, s.YD4, kBlack);

    picture.Line(-5, 0, 5, 0, kBlack);  // the table

    picture.Line(s.XlD, s.BlD, s.XlPD, s.BlD, kSheet);
    picture.Line(s.XlD, 0, s.XlPD, 0, kSheet);
    picture.Line(s.XlD, 0, s.XlD, s.BlD, kSheet);
    picture.Line(s.XlPD, 0, s.XlPD, s.BlD, kSheet);

    picture.Line(s.XNlL, footNlL, s.XNlL, s.YNlL, kForce);
    picture.Line(s.XNlP, footNlP, s.XNlP, s.YNlP, kForce);
    picture.Line(s.XNsL, footNsL, s.XNsL, s.YNsL, kForce);
    picture.Line(s.XNsP, footNsP, s.XNsP, s.YNsP, kForce);

    picture.Line(s.XkD, s.YkD, s.XkD, Checked(s.YkD - s.mk * s.g / s.MF), kForce);

    picture.Line(kSlipX, kSlipY, s.XV, Checked(kSlipY + s.ZV), kSlip);
}

}  // namespace orlek2
