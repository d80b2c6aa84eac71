// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative function's body (diffur1.h), as templates on the checks of
// the stored results, so that the run loop's step can have its four
// evaluations inlined into one function (Stages in run_steps.cpp).
#pragma once

#include <cmath>

#include "model/checked.h"
#include "model/contact_friction.h"
#include "model/model_state.h"
#include "model/run_options.h"
#include "model/state_vector.h"
#include "numerics/cr_math.h"

namespace orlek2::diffur1_detail {

// A point force below zero becomes zero; zero or above stays as it is.
inline void Clip(double& force) {
    if (force < 0) force = 0;
}

// Every force of the evaluation but FXls, which belongs to the step.
inline void ClearForces(ContactForces& f) {
    f.Nl = 0;
    f.NlL = 0;
    f.NlP = 0;
    f.Ns = 0;
    f.NsL = 0;
    f.NsP = 0;
    f.RXl = 0;
    f.FXks = 0;
    f.Ftr = 0;
    f.FXlk = 0;
    f.FZlk = 0;
    f.Alfa = 0;
    f.Mz = 0;
}

// The lower corners, the lower face's line at the sheet's edge and their
// vertical velocities; c, sn and tn are the cosine, sine and tangent of fik.
template <class Checks>
[[gnu::always_inline]] inline void CornerGeometry(const Inputs& in, const SheetClock& clock, const BookState& b,
                                                  double c, double sn, double tn, ContactGeometry& g) {
    constexpr auto Store = Checks::Store;
    Store(g.XkL, b.Xk - c * in.Lk / 2 + sn * in.Bk / 2);
    Store(g.XkP, b.Xk + c * in.Lk / 2 + sn * in.Bk / 2);
    Store(g.YkL, b.Yk - sn * in.Lk / 2 - c * in.Bk / 2);
    Store(g.YkE, b.Yk - (b.Xk - clock.Xl) * tn - in.Bk / (2 * c));
    Store(g.YkP, b.Yk + sn * in.Lk / 2 - c * in.Bk / 2);
    Store(g.VYkL, b.VYk - (b.Xk - g.XkL) * b.wk);
    Store(g.VYkE, b.VYk - (b.Xk - clock.Xl) * b.wk);
    Store(g.VYkP, b.VYk + (g.XkP - b.Xk) * b.wk);
}

// The cases A to E (model_state.h).
enum class SheetCase { None, A, B, C, D, E };

inline SheetCase ChooseSheetCase(const Inputs& in, const SheetClock& clock, const ContactGeometry& g) {
    if (clock.Xl > g.XkP) return SheetCase::None;                // edge right of the right corner
    if (g.YkL > in.Bl && g.YkP > in.Bl) return SheetCase::None;  // both corners above the sheet
    if (g.YkP > in.Bl) {                                         // right corner lifted
        if (clock.Xl <= g.XkL) return SheetCase::A;
        return g.YkE <= in.Bl ? SheetCase::B : SheetCase::None;
    }
    if (g.YkL <= in.Bl) return SheetCase::C;              // both corners down
    return g.YkE >= in.Bl ? SheetCase::D : SheetCase::E;  // left corner lifted
}

// A and B: one left point (the corner or the point above the sheet's edge),
// the right corner lifted; the sheet also pushes back along -x. tn is the
// tangent of fik.
template <class Checks>
[[gnu::always_inline]] inline void SingleLeftContact(const Inputs& in, const BookState& b, double tn,
                                                     ContactGeometry& g, ContactForces& f) {
    constexpr auto Store = Checks::Store;
    Store(f.NlL, in.kF * (in.Bl - g.Yc) - in.kj * g.VYc);
    Clip(f.NlL);
    f.NlP = 0;
    Store(f.RXl, tn * f.NlL);
    f.Nl = f.NlL;
    g.YFl = g.Yc;
    Store(f.Mz, (g.Xc - b.Xk) * f.NlL + (g.YkE - b.Yk) * f.RXl);
}

// The left point of contact with the sheet: the lower-left corner, or the
// point of the lower face above the sheet's edge.
inline void LeftPointAtCorner(ContactGeometry& g) {
    g.Xc = g.XkL;
    g.Yc = g.YkL;
    g.VYc = g.VYkL;
}

inline void LeftPointAtEdge(const SheetClock& clock, ContactGeometry& g) {
    g.Xc = clock.Xl;
    g.Yc = g.YkE;
    g.VYc = g.VYkE;
}

// C and E: the left point (Xc, Yc), moving at vyLeft, and the right corner
// share the load in proportion to their depths. Nl is the undamped elastic
// total, halved when the two points share one stiffness (E).
template <class Checks>
[[gnu::always_inline]] inline void TwoPointContact(const Inputs& in, const BookState& b, double vyLeft,
                                                   bool sharedStiffness, ContactGeometry& g, ContactForces& f) {
    constexpr auto Store = Checks::Store;
    Store(g.Dsum, 2 * in.Bl - g.Yc - g.YkP);
    if (sharedStiffness)
        Store(f.Nl, g.Dsum * in.kF / 2);
    else
        Store(f.Nl, g.Dsum * in.kF);
    Store(f.NlL, (in.Bl - g.Yc) * f.Nl / g.Dsum - in.kj * vyLeft);
    Store(f.NlP, (in.Bl - g.YkP) * f.Nl / g.Dsum - in.kj * g.VYkP);
    Clip(f.NlL);
    Clip(f.NlP);
    Store(g.YFl, (f.NlL * g.Yc + f.NlP * g.YkP) / f.Nl);
    Store(f.Mz, (g.Xc - b.Xk) * f.NlL + (g.XkP - b.Xk) * f.NlP);
}

template <class Checks>
[[gnu::always_inline]] inline void SheetForces(const Inputs& in, const SheetClock& clock, const BookState& b,
                                               double tn, SheetCase sheetCase, ContactGeometry& g,
                                               ContactForces& f) {
    constexpr auto Store = Checks::Store;
    switch (sheetCase) {
    case SheetCase::A:
        LeftPointAtCorner(g);
        SingleLeftContact<Checks>(in, b, tn, g, f);
        break;
    case SheetCase::B:
        LeftPointAtEdge(clock, g);
        SingleLeftContact<Checks>(in, b, tn, g, f);
        break;
    case SheetCase::C:
        if (clock.Xl < g.XkL)
            LeftPointAtCorner(g);
        else
            LeftPointAtEdge(clock, g);
        TwoPointContact<Checks>(in, b, g.VYc, false, g, f);
        break;
    case SheetCase::D:
        Store(f.NlP, in.kF * (in.Bl - g.YkP) - in.kj * g.VYkP);
        Clip(f.NlP);
        f.NlL = 0;
        f.Nl = f.NlP;
        g.YFl = g.YkP;
        Store(f.Mz, (g.XkP - b.Xk) * f.NlP);
        break;
    case SheetCase::E:
        // The sheet's edge and the right corner share the stiffness: each
        // point gets half of kF times its depth; the damping is not halved.
        // The edge point's velocity is VYkE; VYc keeps what it held. Kept as
        // the model defines it.
        g.Xc = clock.Xl;
        g.Yc = g.YkE;
        TwoPointContact<Checks>(in, b, g.VYkE, true, g, f);
        break;
    case SheetCase::None: break;
    }
}

// The table is tested at the two corners only, wherever the sheet is.
template <class Checks>
[[gnu::always_inline]] inline void TableForces(const Inputs& in, const BookState& b,
                                               const BookTableContact& bookTable, const ContactGeometry& g,
                                               ContactForces& f) {
    constexpr auto Store = Checks::Store;
    if (g.YkL > 0) {  // only the right corner down
        Store(f.NsP, in.kF * (-g.YkP) - in.kj * g.VYkP);
        Clip(f.NsP);
        f.Ns = f.NsP;
    } else if (g.YkP > 0) {  // only the left corner down
        Store(f.NsL, in.kF * (-g.YkL) - in.kj * g.VYkL);
        Clip(f.NsL);
        f.Ns = f.NsL;
    } else {  // both corners down; Ns is the undamped elastic total
        Store(f.Ns, (-g.YkL - g.YkP) * in.kF);
        Store(f.NsL, (-g.YkL) * f.Ns / (-g.YkL - g.YkP) - in.kj * g.VYkL);
        Store(f.NsP, (-g.YkP) * f.Ns / (-g.YkL - g.YkP) - in.kj * g.VYkP);
        Clip(f.NsL);
        Clip(f.NsP);
    }
    BookTableFriction<Checks>(in, b, bookTable, f);
    Store(f.Mz, f.Mz - (b.Xk - g.XkL) * f.NsL + (g.XkP - b.Xk) * f.NsP - f.FXks * b.Yk);
}

// dy(1..Neq/2) are the velocities; dy(4..6) the accelerations.
template <class Checks>
[[gnu::always_inline]] inline void Derivatives(const Constants& c, const Inputs& in, const Derived& d,
                                               const ContactForces& f, Integrator& rk) {
    constexpr auto Store = Checks::Store;
    const int half = Checks::Equations(c) / 2;
    for (int j = 1; j <= half; ++j) At(rk.dy, j) = At(rk.y, half + j);
    Store(At(rk.dy, 4), (f.FXlk - f.RXl - f.FXks) / in.mk);
    Store(At(rk.dy, 5), (f.NsL + f.NsP + f.NlL + f.NlP - in.mk * c.g) / in.mk);
    Store(At(rk.dy, 6), f.Mz / d.Jk);
}

// The derivative function on the parts given (diffur1.h).
template <class Checks>
[[gnu::always_inline]] inline void Evaluate(
    const Constants& constants, const Inputs& in, const Derived& derived, const SheetClock& clock,
    const BookTableContact& bookTable, Integrator& rk, BookState& book, ContactGeometry& geometry,
    ContactForces& forces, BookSheetContact& bookSheet, const RunOptions& options) {
    constexpr auto Store = Checks::Store;
    CopyStateToQuantities(rk, book);
    // The three functions of fik first, and the parts of the record read
    // back from it after them (ReadBackAfterCalls).
    const double fik = book.fik;
    ReadBackAfterCalls();
    const double c = CrCos(fik);
    const double sn = CrSin(fik);
    const double tn = CrTan(fik);
    ReadBackAfterCalls();
    ClearForces(forces);
    CornerGeometry<Checks>(in, clock, book, c, sn, tn, geometry);

    const SheetCase sheetCase = ChooseSheetCase(in, clock, geometry);
    if (sheetCase != SheetCase::None) {
        SheetForces<Checks>(in, clock, book, tn, sheetCase, geometry, forces);
        BookSheetFriction<Checks>(in, clock, book, forces, bookSheet, options);
        Store(forces.Mz, forces.Mz + (book.Yk - geometry.YFl) * forces.FXlk);
    }

    if (geometry.YkL <= 0 || geometry.YkP <= 0) TableForces<Checks>(in, book, bookTable, geometry, forces);

    Derivatives<Checks>(constants, in, derived, forces, rk);
}

}  // namespace orlek2::diffur1_detail
