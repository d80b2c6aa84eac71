// SPDX-License-Identifier: GPL-3.0-or-later
// The friction of the contacts (declared in friction.h), defined here so that
// the run loop's step has it inlined: the book/sheet friction after the
// sheet's normal forces and the book/table friction after the table's, at
// every evaluation of the derivative function, and the update after each
// step.
#pragma once

#include <cmath>

#include "model/checked.h"
#include "model/friction.h"
#include "model/model_state.h"
#include "model/presliding_law.h"
#include "model/run_options.h"
#include "model/sign.h"
#include "numerics/cr_math.h"

namespace orlek2 {
namespace friction_detail {

// FXlk and FZlk from Ftr and Alfa; FZlk carries the sign of VZk. Without a
// sideways slip Alfa is +0 or -0, whose cosine is exactly 1 and whose sine is
// Alfa itself: the library calls are skipped with the same results.
template <class Checks>
[[gnu::always_inline]] inline void Components(const Inputs& in, ContactForces& f) {
    constexpr auto Store = Checks::Store;
    const bool straight = f.Alfa == 0;
    const double c = straight ? 1.0 : CrCos(f.Alfa);
    const double sn = straight ? f.Alfa : CrSin(f.Alfa);
    Store(f.FXlk, c * f.Ftr);
    Store(f.FZlk, std::fabs(sn * f.Ftr) * Sgn(in.VZk));
}

}  // namespace friction_detail

// The sheet/book contact. Slk is recomputed at every evaluation from the
// step's SlkStart with this stage's own velocity, the move being
// delta = (Vl - VXk)*(t - tStart); once a reversal is handled no friction acts
// in the rest of that step.
template <class Checks>
[[gnu::always_inline]] inline void BookSheetFriction(const Inputs& in, const SheetClock& clock,
                                                     const BookState& book, ContactForces& f, BookSheetContact& c,
                                                     const RunOptions& options) {
    using friction_detail::Components;
    constexpr auto Store = Checks::Store;
    constexpr auto Checked = Checks::Checked;
    const double d = Checked(clock.Vl - book.VXk);
    const double delta = Checked(d * (clock.t - clock.tStart));

    if (f.Nl == 0) {  // no load
        c.Slk = 0;
        c.S0lk = in.S0;
        Components<Checks>(in, f);
        return;
    }
    if (c.revDone == 1) {  // a reversal was already handled in this step
        Components<Checks>(in, f);
        return;
    }
    if (d != 0) {
        const double slope = Checked(in.VZk / d);
        Store(f.Alfa, slope == 0 ? slope : CrAtan(slope));  // atan(+-0) is +-0
    }

    if (options.kineticOnly) {
        Store(f.Ftr, Sgn(d) * in.kfD * f.Nl);
        Components<Checks>(in, f);
        return;
    }

    // delta is checked above, so the law's check of |delta|/2 cannot fire here.
    ReversalCount count{c.revSteps, c.revDone};
    PreslidingLaw<Checks>(in, BookSheetRules(options.sleepS0), {c.SlkStart, delta, d, c.VXlkPrev, f.Nl},
                          {c.Slk, c.S0lk}, &count, f.Ftr);
    Components<Checks>(in, f);
}

// The book/table contact, simpler than the pre-sliding law of the other two
// (presliding_law.h): the limit is S0 itself; the static force takes its sign
// from the book's velocity and its size from |Sks|. The kinetic force is
// stored first and replaced when the book is within the limit.
template <class Checks>
[[gnu::always_inline]] inline void BookTableFriction(const Inputs& in, const BookState& book,
                                                     const BookTableContact& c, ContactForces& f) {
    constexpr auto Store = Checks::Store;
    Store(f.FXks, (f.NsL + f.NsP) * Sgn(book.VXk) * in.kfD);
    if (std::fabs(c.Sks) < in.S0)
        Store(f.FXks, (f.NsL + f.NsP) * Sgn(book.VXk) * in.kfP * std::fabs(c.Sks / in.S0));
}

namespace friction_detail {

// The book/table displacement: it grows by the step, and is cleared when the
// book leaves the table or its velocity changes sign.
template <class Checks>
[[gnu::always_inline]] inline void BookTableDisplacement(const Inputs& in, const BookState& book,
                                                         const ContactForces& f, BookTableContact& c) {
    constexpr auto Store = Checks::Store;
    Store(c.Sks, book.VXk * in.h + c.Sks);
    if (f.Ns == 0) c.Sks = 0;
    if (Sgn(c.VXkPrev) != Sgn(book.VXk)) c.Sks = 0;
}

// The massless sheet passes the book's load Nl to the table; Vl is the
// sheet's velocity over the resting table, and Sls moves by Vl*h per step.
template <class Checks>
[[gnu::always_inline]] inline void SheetTableFriction(const Inputs& in, const SheetClock& clock, ContactForces& f,
                                                      SheetTableContact& c) {
    if (f.Nl == 0) {
        f.FXls = 0;
        c.Sls = 0;
        c.S0ls = in.S0;
        return;
    }
    PreslidingLaw<Checks>(in, kSheetTableRules, {c.Sls, clock.Vl * in.h, clock.Vl, c.VlPrev, f.Nl},
                          {c.Sls, c.S0ls}, nullptr, f.FXls);
}

template <class Checks>
[[gnu::always_inline]] inline void Update(const Inputs& in, const SheetClock& clock, const BookState& book,
                                          ContactForces& forces, BookSheetContact& bookSheet,
                                          SheetTableContact& sheetTable, BookTableContact& bookTable) {
    constexpr auto Store = Checks::Store;
    BookTableDisplacement<Checks>(in, book, forces, bookTable);

    SheetTableFriction<Checks>(in, clock, forces, sheetTable);

    Store(bookSheet.VXlkPrev, clock.Vl - book.VXk);
    bookTable.VXkPrev = book.VXk;
    sheetTable.VlPrev = clock.Vl;
    bookSheet.SlkStart = bookSheet.Slk;
}

}  // namespace friction_detail

// The after-step update on the whole record (friction.h), inlined into the
// run loop's step.
template <class Checks>
[[gnu::always_inline]] inline void AfterStepFriction(ModelState& s) {
    friction_detail::Update<Checks>(s, s, s, s, s, s, s);
}

}  // namespace orlek2
