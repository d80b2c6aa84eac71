#include "model/diffur1.h"

#include <cmath>

#include "model/checked.h"
#include "model/friction.h"
#include "model/state_vector.h"

namespace orlek2 {
namespace {

// A point force below zero becomes zero; zero or above stays as it is.
void Clip(double& force) {
    if (force < 0) force = 0;
}

enum class SheetCase { None, A, B, C, D, E };

SheetCase ChooseSheetCase(const ModelState& s) {
    if (s.Xl > s.XkP) return SheetCase::None;                 // edge right of the right corner
    if (s.YkL > s.Bl && s.YkP > s.Bl) return SheetCase::None;  // both corners above the sheet
    if (s.YkP > s.Bl) {                                        // right corner lifted
        if (s.Xl <= s.XkL) return SheetCase::A;
        return s.YkE <= s.Bl ? SheetCase::B : SheetCase::None;
    }
    if (s.YkL <= s.Bl) return SheetCase::C;                    // both corners down
    return s.YkE >= s.Bl ? SheetCase::D : SheetCase::E;        // left corner lifted
}

// A and B: one left point (the corner or the point above the sheet's edge),
// the right corner lifted; the sheet also pushes back along -x.
void SingleLeftContact(ModelState& s) {
    Store(s.NlL, s.kF * (s.Bl - s.Yc) - s.kj * s.VYc);
    Clip(s.NlL);
    s.NlP = 0;
    Store(s.RXl, std::tan(s.fik) * s.NlL);
    s.Nl = s.NlL;
    s.YFl = s.Yc;
    Store(s.Mz, (s.Xc - s.Xk) * s.NlL + (s.YkE - s.Yk) * s.RXl);
}

// The left point of contact with the sheet: the lower-left corner, or the
// point of the lower face above the sheet's edge.
void LeftPointAtCorner(ModelState& s) {
    s.Xc = s.XkL;
    s.Yc = s.YkL;
    s.VYc = s.VYkL;
}

void LeftPointAtEdge(ModelState& s) {
    s.Xc = s.Xl;
    s.Yc = s.YkE;
    s.VYc = s.VYkE;
}

// C and E: the left point (Xc, Yc), moving at vyLeft, and the right corner
// share the load in proportion to their depths. Nl is the undamped elastic
// total, halved when the two points share one stiffness (E).
void TwoPointContact(ModelState& s, double vyLeft, bool sharedStiffness) {
    Store(s.Dsum, 2 * s.Bl - s.Yc - s.YkP);
    if (sharedStiffness)
        Store(s.Nl, s.Dsum * s.kF / 2);
    else
        Store(s.Nl, s.Dsum * s.kF);
    Store(s.NlL, (s.Bl - s.Yc) * s.Nl / s.Dsum - s.kj * vyLeft);
    Store(s.NlP, (s.Bl - s.YkP) * s.Nl / s.Dsum - s.kj * s.VYkP);
    Clip(s.NlL);
    Clip(s.NlP);
    Store(s.YFl, (s.NlL * s.Yc + s.NlP * s.YkP) / s.Nl);
    Store(s.Mz, (s.Xc - s.Xk) * s.NlL + (s.XkP - s.Xk) * s.NlP);
}

void SheetForces(ModelState& s, SheetCase sheetCase) {
    switch (sheetCase) {
    case SheetCase::A:
        LeftPointAtCorner(s);
        SingleLeftContact(s);
        break;
    case SheetCase::B:
        LeftPointAtEdge(s);
        SingleLeftContact(s);
        break;
    case SheetCase::C:
        if (s.Xl < s.XkL)
            LeftPointAtCorner(s);
        else
            LeftPointAtEdge(s);
        TwoPointContact(s, s.VYc, false);
        break;
    case SheetCase::D:
        Store(s.NlP, s.kF * (s.Bl - s.YkP) - s.kj * s.VYkP);
        Clip(s.NlP);
        s.NlL = 0;
        s.Nl = s.NlP;
        s.YFl = s.YkP;
        Store(s.Mz, (s.XkP - s.Xk) * s.NlP);
        break;
    case SheetCase::E:
        // The sheet's edge and the right corner share the stiffness: each
        // point gets half of kF times its depth; the damping is not halved.
        // The edge point's velocity is VYkE; VYc keeps what it held.
        s.Xc = s.Xl;
        s.Yc = s.YkE;
        TwoPointContact(s, s.VYkE, true);
        break;
    case SheetCase::None:
        break;
    }
}

// The table is tested at the two corners only, wherever the sheet is.
void TableForces(ModelState& s) {
    if (s.YkL > 0) {  // only the right corner down
        Store(s.NsP, s.kF * (-s.YkP) - s.kj * s.VYkP);
        Clip(s.NsP);
        s.Ns = s.NsP;
    } else if (s.YkP > 0) {  // only the left corner down
        Store(s.NsL, s.kF * (-s.YkL) - s.kj * s.VYkL);
        Clip(s.NsL);
        s.Ns = s.NsL;
    } else {  // both corners down; Ns is the undamped elastic total
        Store(s.Ns, (-s.YkL - s.YkP) * s.kF);
        Store(s.NsL, (-s.YkL) * s.Ns / (-s.YkL - s.YkP) - s.kj * s.VYkL);
        Store(s.NsP, (-s.YkP) * s.Ns / (-s.YkL - s.YkP) - s.kj * s.VYkP);
        Clip(s.NsL);
        Clip(s.NsP);
    }
    BookTableFriction(s);
    Store(s.Mz, s.Mz - (s.Xk - s.XkL) * s.NsL + (s.XkP - s.Xk) * s.NsP - s.FXks * s.Yk);
}

}  // namespace

void Diffur1(ModelState& s, const RunOptions& options) {
    CopyStateToQuantities(s);

    s.Nl = 0;
    s.NlL = 0;
    s.NlP = 0;
    s.Ns = 0;
    s.NsL = 0;
    s.NsP = 0;
    s.RXl = 0;
    s.FXks = 0;
    s.Ftr = 0;
    s.FXlk = 0;
    s.FZlk = 0;
    s.Alfa = 0;
    s.Mz = 0;

    const double c = std::cos(s.fik);
    const double sn = std::sin(s.fik);
    Store(s.XkL, s.Xk - c * s.Lk / 2 + sn * s.Bk / 2);
    Store(s.XkP, s.Xk + c * s.Lk / 2 + sn * s.Bk / 2);
    Store(s.YkL, s.Yk - sn * s.Lk / 2 - c * s.Bk / 2);
    Store(s.YkE, s.Yk - (s.Xk - s.Xl) * std::tan(s.fik) - s.Bk / (2 * c));
    Store(s.YkP, s.Yk + sn * s.Lk / 2 - c * s.Bk / 2);
    Store(s.VYkL, s.VYk - (s.Xk - s.XkL) * s.wk);
    Store(s.VYkE, s.VYk - (s.Xk - s.Xl) * s.wk);
    Store(s.VYkP, s.VYk + (s.XkP - s.Xk) * s.wk);

    const SheetCase sheetCase = ChooseSheetCase(s);
    if (sheetCase != SheetCase::None) {
        SheetForces(s, sheetCase);
        BookSheetFriction(s, options);
        Store(s.Mz, s.Mz + (s.Yk - s.YFl) * s.FXlk);
    }

    if (s.YkL <= 0 || s.YkP <= 0) TableForces(s);

    const int half = s.Neq / 2;
    for (int j = 1; j <= half; ++j) At(s.dy, j) = At(s.y, half + j);
    Store(At(s.dy, 4), (s.FXlk - s.RXl - s.FXks) / s.mk);
    Store(At(s.dy, 5), (s.NsL + s.NsP + s.NlL + s.NlP - s.mk * s.g) / s.mk);
    Store(At(s.dy, 6), s.Mz / s.Jk);
}

}  // namespace orlek2
